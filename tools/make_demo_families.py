#!/usr/bin/env python3
"""Writes the repetitive families of the demo device library as JSON
descriptions: the gG fuse links and the B, C and D miniature breakers.

    tools/make_demo_families.py devicelib/

The fuse curves are point tables in log10 of current and time (the formula
language interpolates linearly), drawn through the gates of IEC 60269-1 by a
monotone cubic, so that they stay smooth between the gates and never rise.
Edit this script, not its output, and run it again."""

import json
import math
import re
import sys

CREATED = {"createdBy": "Selvane demo library", "createStatus": "Zelmar",
           "createdOn": "2026-12-01 09:00", "version": 1}

# In: (Imin 10 s, Imax 5 s, Imin 0.1 s, Imax 0.1 s), amperes.
FUSE_GATES = {
    16: (33, 65, 85, 150), 20: (42, 85, 110, 200), 25: (52, 110, 150, 260),
    32: (75, 150, 200, 350), 40: (95, 190, 260, 450), 50: (125, 250, 350, 610),
    63: (160, 320, 450, 820), 80: (215, 425, 610, 1100), 100: (290, 580, 820, 1450),
    125: (355, 715, 1100, 1910), 160: (460, 950, 1450, 2590), 200: (610, 1250, 1910, 3420),
    250: (750, 1650, 2590, 4500), 315: (1050, 2200, 3420, 6000), 400: (1420, 2840, 4500, 8060),
    500: (1780, 3800, 6000, 10600), 630: (2200, 5100, 8060, 14140),
}

# A manufacturer's pre-arcing band is far narrower than the zone the gates
# leave: the shortest and longest pre-arcing times lie 10 % below and above
# the nominal curve in current, which keeps ratings 1.6 : 1 apart selective.
BAND_LOW = 0.9
BAND_HIGH = 1.1
ARCING_TIME = 0.004  # s, added to the longest pre-arcing time for total clearing
POINTS_BETWEEN = 4   # points drawn between neighbouring anchors
SHORTEST = 0.004     # s; the I2t region runs on below the graph's 0.01 s


def conventional_time(rating):
    if rating <= 63:
        return 3600.0
    if rating <= 160:
        return 7200.0
    if rating <= 400:
        return 10800.0
    return 14400.0


def pchip_slopes(xs, ys):
    """Fritsch-Carlson slopes: the interpolant keeps the data's monotony."""
    h = [xs[i + 1] - xs[i] for i in range(len(xs) - 1)]
    d = [(ys[i + 1] - ys[i]) / h[i] for i in range(len(h))]
    m = [d[0]] + [0.0] * (len(xs) - 2) + [d[-1]]
    for i in range(1, len(xs) - 1):
        if d[i - 1] * d[i] <= 0:
            m[i] = 0.0
        else:
            w1, w2 = 2 * h[i] + h[i - 1], h[i] + 2 * h[i - 1]
            m[i] = (w1 + w2) / (w1 / d[i - 1] + w2 / d[i])
    return m


def pchip_points(anchors):
    xs = [math.log10(i) for i, _ in anchors]
    ys = [math.log10(t) for _, t in anchors]
    m = pchip_slopes(xs, ys)
    points = []
    for k in range(len(xs) - 1):
        h = xs[k + 1] - xs[k]
        for j in range(POINTS_BETWEEN + 1):
            s = j / (POINTS_BETWEEN + 1)
            h00, h10 = 2 * s**3 - 3 * s**2 + 1, s**3 - 2 * s**2 + s
            h01, h11 = -2 * s**3 + 3 * s**2, s**3 - s**2
            y = h00 * ys[k] + h10 * h * m[k] + h01 * ys[k + 1] + h11 * h * m[k + 1]
            points.append([round(xs[k] + s * h, 5), round(y, 5)])
    points.append([round(xs[-1], 5), round(ys[-1], 5)])
    return points


def nominal_table(rating):
    """The nominal pre-arcing curve runs through the middle of each gate
    pair: at the conventional time between the conventional currents, at about
    7 s between Imin 10 s and Imax 5 s, and at 0.1 s between the 0.1 s gates;
    below 0.1 s it follows constant I2t."""
    imin10, imax5, imin01, imax01 = FUSE_GATES[rating]
    tc = conventional_time(rating)
    at01 = math.sqrt(imin01 * imax01)
    return pchip_points([(1.32 * rating, 3 * tc), (math.sqrt(1.25 * 1.6) * rating, tc),
                         (math.sqrt(imin10 * imax5), math.sqrt(10 * 5)), (at01, 0.1),
                         (at01 * math.sqrt(0.1 / SHORTEST), SHORTEST)])


# The band's edges are the nominal curve moved along the current axis.
FUSE_FORMULAS = {"class": "CFormulaList", "formulas": [
    {"name": "IMIN", "expression": "1.25*IN", "perPoint": False},
    {"name": "MELTS", "expression": "IF(I,GT,1.25*IN)"},
    {"name": "T_1", "expression": "IIF(MELTS,POW(10,LOOKUP(PRE,LOG10(I/BANDLO))),NOT_SET)"},
    {"name": "T", "expression": "IIF(MELTS,POW(10,LOOKUP(PRE,LOG10(I))),NOT_SET)"},
    {"name": "TP", "expression": "IIF(MELTS,POW(10,LOOKUP(PRE,LOG10(I/BANDHI))),NOT_SET)"},
    {"name": "T_2", "expression": "IIF(MELTS,TP+TARC,NOT_SET)"},
]}


def fuse_description():
    devices, entries = [], []
    for rating in sorted(FUSE_GATES):
        path = "Vellmark/Devices/gG/VG-%d" % rating
        source = "16 A gates confirmed by a public test" if rating == 16 else \
            "gates of the IEC 60269-1 gG table, checked against the standard's published limits"
        devices.append({
            "file": path, "kind": "Fuse", "family": "VG gG", "name": "VG %d gG" % rating,
            "description": "gG fuse link %d A, 500 V a.c. Nominal pre-arcing curve through the middle of the "
                           "IEC 60269-1 gates (%s), band 10 %% either side in current; total clearing adds %g ms "
                           "arcing." % (rating, source, ARCING_TIME * 1000),
            "partNumber": "VG%03d" % rating,
            "objects": [
                {"class": "CBreakerDeviceHeader", "timeToBreak": ARCING_TIME, "ratedCurrent": rating,
                 "ratedVoltage": 500, "poles": 1, "isolation": True,
                 "capacities": [[400, 120000, 120000], [500, 120000, 120000]]},
                {"class": "CObArray", "objects": [
                    {"class": "CVariable", "name": "IN", "value": rating},
                    {"class": "CVariable", "name": "TARC", "value": ARCING_TIME},
                    {"use": "bandLow"}, {"use": "bandHigh"},
                    {"class": "CTable", "name": "PRE", "text": "log10 A, log10 s: nominal pre-arcing",
                     "rows": nominal_table(rating)}]},
                {"use": "fuseFormulas"}]})
        entries.append({"name": str(rating), "device": path, "id": rating})
    return {
        "comment": "gG fuse links to IEC 60269-1, 16 A to 630 A. Written by tools/make_demo_families.py.",
        "manufacturer": "Vellmark",
        "defaults": dict(CREATED, usage=["LV"]),
        "shared": {"fuseFormulas": FUSE_FORMULAS,
                   "bandLow": {"class": "CVariable", "name": "BANDLO", "value": BAND_LOW},
                   "bandHigh": {"class": "CVariable", "name": "BANDHI", "value": BAND_HIGH}},
        "devices": devices,
        "families": [{"type": "Fuse", "name": "VG gG", "date": "2026-12-01", "entries": entries}],
    }


MCB_RATINGS = [6, 10, 13, 16, 20, 25, 32, 40, 50, 63]
# Type: instantaneous band in multiples of In (holds at the first, trips at the second).
MCB_TYPES = {"B": (3, 5), "C": (5, 10), "D": (10, 20)}

# Thermal region t = k / (M^2 - m^2), M = I / In. The shortest time has its
# asymptote at 1.13 In (no trip within 1 h) and 2 s at 2.55 In, which also
# holds a type D breaker for 0.1 s at 10 In; the longest
# has it at 1.40 In, so that 1.45 In trips within 1 h, and 40 s at 2.55 In.
MCB_FORMULAS = {"class": "CFormulaList", "formulas": [
    {"name": "IMIN", "expression": "1.13*IN", "perPoint": False},
    {"name": "M", "expression": "I/IN"},
    {"name": "D1", "expression": "(M*M)-1.2769"},
    {"name": "D0", "expression": "(M*M)-1.6641"},
    {"name": "D2", "expression": "(M*M)-1.96"},
    {"name": "TH1", "expression": "IIF(IF(D1,GT,0),10.45/MAX(D1,1E-9),NOT_SET)"},
    {"name": "TH0", "expression": "IIF(IF(D0,GT,0),37.5/MAX(D0,1E-9),NOT_SET)"},
    {"name": "TH2", "expression": "IIF(IF(D2,GT,0),181.7/MAX(D2,1E-9),NOT_SET)"},
    {"name": "T_1", "expression": "IIF(IF(M,GT,MLO),0.005,TH1)"},
    {"name": "T", "expression": "IIF(IF(M,GE,(MLO+MHI)/2),0.01,TH0)"},
    {"name": "T_2", "expression": "IIF(IF(M,GE,MHI),0.02,TH2)"},
]}


def mcb_description():
    devices, families = [], []
    for letter, (low, high) in MCB_TYPES.items():
        entries = []
        for rating in MCB_RATINGS:
            path = "Vellmark/Devices/MCB/VM-%s%d" % (letter, rating)
            devices.append({
                "file": path, "kind": "MCB", "family": "VM type %s" % letter,
                "name": "VM %s%d" % (letter, rating),
                "description": "Miniature circuit breaker type %s, %d A, 6 kA. Band from IEC 60898-1: "
                               "1.13 In holds and 1.45 In trips within 1 h, 2.55 In trips in 1 s to 60 s, "
                               "instantaneous between %d and %d In." % (letter, rating, low, high),
                "partNumber": "VM6-%s%d" % (letter, rating),
                "objects": [
                    {"class": "CBreakerDeviceHeader", "timeToBreak": 0.005, "ratedCurrent": rating,
                     "ratedVoltage": 400, "poles": 4, "isolation": True,
                     "capacities": [[230, 6000, 6000], [400, 6000, 6000]]},
                    {"class": "CObArray", "objects": [
                        {"class": "CVariable", "name": "IN", "value": rating},
                        {"use": "type%sLow" % letter}, {"use": "type%sHigh" % letter}]},
                    {"use": "mcbFormulas"}]})
            entries.append({"name": str(rating), "device": path, "id": rating})
        families.append({"type": "MCB", "name": "VM type %s" % letter, "date": "2026-12-01",
                         "entries": entries})
    shared = {"mcbFormulas": MCB_FORMULAS}
    for letter, (low, high) in MCB_TYPES.items():
        shared["type%sLow" % letter] = {"class": "CVariable", "name": "MLO", "value": low}
        shared["type%sHigh" % letter] = {"class": "CVariable", "name": "MHI", "value": high}
    return {
        "comment": "Miniature circuit breakers to IEC 60898-1, types B, C and D, 6 A to 63 A. "
                   "Written by tools/make_demo_families.py.",
        "manufacturer": "Vellmark",
        "defaults": dict(CREATED, usage=["LV"]),
        "shared": shared,
        "devices": devices,
        "families": families,
    }


def write(path, description):
    text = json.dumps(description, indent=1)
    # Arrays of plain numbers or texts (table rows, usage) read best on one line.
    text = re.sub(r"\[\s*([-0-9.e\",A-Z \n]*?)\s*\]",
                  lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", text)
    # So do small objects of plain fields.
    text = re.sub(r"\{[^{}\[\]]*\}", lambda m: one_line(m.group(0)), text)
    with open(path, "w", encoding="ascii") as out:
        out.write(text + "\n")


def one_line(block):
    joined = re.sub(r"\s*\n\s*", " ", block).replace("{ ", "{").replace(" }", "}")
    return joined if len(joined) <= 120 else block


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "devicelib"
    write(folder + "/vellmark-fuses.json", fuse_description())
    write(folder + "/vellmark-mcb.json", mcb_description())


if __name__ == "__main__":
    main()
