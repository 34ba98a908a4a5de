#!/usr/bin/env python3
"""Writes the tool-bar pictures (<command id>.svg, 16 x 16) and the splash
picture (399.svg). Each button is a coloured tile with a short sign; the
colour tells the bar it belongs to.

Run once and commit the result; the build only compiles the pictures in.
"""

BUTTONS = {
    # file bar
    57600: ("#2f6fb3", "N"), 57601: ("#2f6fb3", "O"), 57603: ("#2f6fb3", "S"), 57607: ("#2f6fb3", "P"),
    # study items bar
    32780: ("#3a8f3a", "~"), 32785: ("#3a8f3a", "+"), 32783: ("#3a8f3a", "-"),
    # graph bar
    32829: ("#a05a00", "1"), 32830: ("#a05a00", "2"), 32786: ("#a05a00", "Z"), 32860: ("#a05a00", "M"),
    # panes bar
    32840: ("#7a3fa0", "i"), 32846: ("#7a3fa0", "D"), 32866: ("#7a3fa0", "P"),
    # adjust-settings bar
    32894: ("#b03030", "S"),
}

TILE = """<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
  <rect x="0.5" y="0.5" width="15" height="15" rx="3" fill="{colour}" stroke="#202020"/>
  <text x="8" y="12.5" font-family="sans-serif" font-size="11" font-weight="bold" fill="#ffffff" text-anchor="middle">{sign}</text>
</svg>
"""

SPLASH = """<svg xmlns="http://www.w3.org/2000/svg" width="420" height="260" viewBox="0 0 420 260">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#1d3f6e"/>
      <stop offset="1" stop-color="#0b1a30"/>
    </linearGradient>
  </defs>
  <rect width="420" height="260" fill="url(#sky)"/>
  <g fill="none" stroke-width="3">
    <path d="M40 40 C 90 60, 130 120, 150 220" stroke="#e0a030"/>
    <path d="M90 40 C 150 60, 200 120, 220 220" stroke="#40c070"/>
    <path d="M140 40 C 210 60, 270 120, 290 220" stroke="#e05050"/>
  </g>
  <g stroke="#ffffff" stroke-opacity="0.15">
    <path d="M30 230 H390 M30 30 V230"/>
  </g>
  <text x="390" y="150" font-family="sans-serif" font-size="44" font-weight="bold" fill="#ffffff" text-anchor="end">Selvane</text>
  <text x="390" y="180" font-family="sans-serif" font-size="15" fill="#c8d8f0" text-anchor="end">Protection grading studies</text>
</svg>
"""


def main():
    for command, (colour, sign) in BUTTONS.items():
        with open(f"{command}.svg", "w") as picture:
            picture.write(TILE.format(colour=colour, sign=sign.replace("&", "&amp;")))
    with open("399.svg", "w") as picture:
        picture.write(SPLASH)
    with open("app.qrc", "w") as resources:
        resources.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n')
        resources.write('  <!-- Pictures are found by their number: ":/app/<id>.svg". -->\n')
        resources.write('  <qresource prefix="/app">\n')
        for command in sorted(BUTTONS):
            resources.write(f"    <file>{command}.svg</file>\n")
        resources.write("    <file>399.svg</file>\n  </qresource>\n</RCC>\n")


main()
