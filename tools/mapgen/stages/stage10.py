# Stage 10: a chain of islands and land masses over open background. The far
# end, where the boss is fought, is a floor of land fill and wall behind a
# band across the screen.
FLOOR = 83         # wall and floor
LAND_FILL = 67
BAND, BAND_EDGE = 208, 224


def far_end(s):
    s.fill(0, 0, 1, 19, FLOOR)
    s.fill(2, 0, 14, 19, LAND_FILL)
    s.fill(2, 7, 14, 12, FLOOR)
    s.fill(15, 0, 16, 19, BAND)
    s.fill(17, 0, 17, 19, BAND_EDGE)


def describe(s):
    s.figures(rows={**{r: [FLOOR] * 20 for r in (0, 1)},
                    **{r: [LAND_FILL] * 7 + [FLOOR] * 6 + [LAND_FILL] * 7 for r in range(2, 15)},
                    15: [BAND] * 20, 16: [BAND] * 20, 17: [BAND_EDGE] * 20})
    far_end(s)
