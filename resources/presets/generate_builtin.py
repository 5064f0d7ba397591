#!/usr/bin/env python3
"""Writes builtin.xml, the built-in presets of Pentimor Video.

Each preset sets the 20 sliders (ids 2-9, 12-17, 20-25). A value of None
leaves the slider's Value out of the file, so that its default applies.
The presets are written in the order of PRESETS; the reader sorts them by name.

Run from anywhere:  python3 resources/presets/generate_builtin.py
"""

import os
from xml.sax.saxutils import quoteattr

PRODUCT_TAG = "PentimorVideo"

# Control types of a Param element.
CT_GROUP_OPENER = 11
CT_GROUP_CLOSER = 12
CT_SLIDER = 8

# Parameters 1-26 in id order: (id, control type, name or None for a closer).
PARAMETERS = [
    (1, CT_GROUP_OPENER, "Image"),
    (2, CT_SLIDER, "Region"),
    (3, CT_SLIDER, "Gradient level"),
    (4, CT_SLIDER, "Factor"),
    (5, CT_SLIDER, "Tolerance stroke"),
    (6, CT_SLIDER, "Finishing"),
    (7, CT_SLIDER, "Relief"),
    (8, CT_SLIDER, "Vivid stroke"),
    (9, CT_SLIDER, "Seed"),
    (10, CT_GROUP_CLOSER, None),
    (11, CT_GROUP_OPENER, "Strokes"),
    (12, CT_SLIDER, "Thickness stroke"),
    (13, CT_SLIDER, "Length stroke"),
    (14, CT_SLIDER, "Min length stroke"),
    (15, CT_SLIDER, "Thickness hair"),
    (16, CT_SLIDER, "Density hair"),
    (17, CT_SLIDER, "Spread stroke"),
    (18, CT_GROUP_CLOSER, None),
    (19, CT_GROUP_OPENER, "Abstract"),
    (20, CT_SLIDER, "Stroke hue"),
    (21, CT_SLIDER, "Stroke saturation"),
    (22, CT_SLIDER, "Stroke luminance"),
    (23, CT_SLIDER, "Deformation amount"),
    (24, CT_SLIDER, "Deformation detail"),
    (25, CT_SLIDER, "Deformation random"),
    (26, CT_GROUP_CLOSER, None),
]

SLIDER_IDS = [pid for pid, ct, _ in PARAMETERS if ct == CT_SLIDER]

_ = None  # a slider without Value: the default applies

# Slider values in the order of SLIDER_IDS.
PRESETS = [
    ("Expanse", [8, 13, 5, 7, 30, 3, 10, 0, 40, 40, 70, 30, 65, 50, 0, 0, 0, 0, 12, 1]),
    ("Wide Strokes", [5, 3, 9, 36, _, 20, 1, 0, 40, 40, 12, 30, 20, 16, 0, 0, 0, 0, 12, 1]),
    ("Vivid Art", [4, 65, 5, 29, 60, 10, 6, 0, 72, 49, 12, 60, 43, 21, 16, 0, 0, 6, 12, 1]),
    ("Varied Strokes", [8, 12, 8, 36, 60, 30, 35, 0, 78, 73, 27, 15, 9, 14, 0, 0, 0, 0, 12, 1]),
    ("Total Oil", [3, 13, 3, 20, _, 20, 8, 0, 100, 40, 12, 71, 100, 100, 0, 0, 0, 0, 12, 1]),
    ("Texture Oil", [3, 65, 6, 17, 60, 31, 9, _, 42, 40, 10, 15, 9, 14, 0, 0, 0, 0, 12, 1]),
    ("Striking", [10, 3, 5, 40, 80, 10, 15, 0, 40, 20, 10, 70, 100, 100, 0, 0, 0, 0, 12, 1]),
    ("Spicy", [2, 18, 2, 40, 40, 5, 20, 0, 40, 20, 10, 20, 100, 100, 10, 0, 3, 0, 12, 1]),
    ("Small Brush", [2, 45, 1, 21, _, 0, 0, _, 20, 4, 7, 24, 6, 90, 0, 0, 0, 0, 12, 1]),
    ("Sense", [2, 29, 5, 90, 100, 10, 33, 0, 65, 25, 10, 70, 30, 100, 0, 0, 0, 0, 12, 1]),
    ("Portrait Juicy", [4, 7, 5, 19, 2, 10, 4, 0, 40, 80, 1, 25, 55, 75, 5, 0, 1, 0, 12, 1]),
    ("Portrait Dream", [3, 3, 8, 10, 84, 4, 5, _, 72, 35, 5, 26, 17, 13, 0, 0, 0, 0, 12, 1]),
    ("Portrait Details", [1, 7, 4, 11, 67, 4, 3, _, 21, 28, 14, 70, 46, 59, 0, 0, 0, 0, 12, 1]),
    ("Portrait Contrast", [1, 7, 3, 45, 84, 4, 6, _, 15, 9, 3, 26, 17, 16, 0, 0, 0, 0, 12, 1]),
    ("Portrait Close Up", [3, 10, 5, 25, 2, 4, 0, 0, 40, 50, 5, 30, 55, 75, 0, 0, 0, 0, 12, 1]),
    ("Portrait Classic", [2, 0, 5, 11, 41, 4, 2, _, 48, 58, 6, 86, 92, 22, 0, 0, 0, 0, 12, 1]),
    ("Photographic", [3, 65, 6, 17, 60, 10, 6, _, 42, 40, 10, 15, 5, 16, 0, 0, 0, 0, 12, 1]),
    ("Passion", [4, 16, 6, 38, 23, 23, 9, _, 78, 73, 10, 15, 5, 14, 0, 0, 0, 0, 12, 1]),
    ("Oil Art", [6, 2, 3, 19, 2, 13, 0, 1831, 40, 40, 70, 18, 23, 16, 0, 0, 0, 0, 12, 1]),
    ("Landscape Simple", [5, 100, 1, 41, 12, 5, 14, _, 74, 20, 7, 24, 14, 34, 0, 0, 0, 0, 12, 1]),
    ("Landscape Picture", [2, 66, 4, 29, 12, 4, 7, _, 48, 4, 4, 21, 63, 48, 0, 0, 0, 0, 12, 1]),
    ("Landscape Light", [6, 5, 6, 65, 46, 4, 63, _, 97, 11, 34, 76, 34, 24, 0, 0, 0, 0, 12, 1]),
    ("Landscape Intense", [5, 100, 8, 30, 50, 5, 70, _, 48, 5, 7, 45, 48, 88, 0, 0, 0, 0, 12, 1]),
    ("Landscape Broad", [1, 45, 1, 41, 12, 5, 14, _, 74, 20, 7, 24, 14, 34, 0, 0, 0, 0, 12, 1]),
    ("Intense", [3, 65, 7, 17, 60, 19, 6, 0, 42, 66, 10, 15, 5, 16, 0, 0, 0, 0, 12, 1]),
    ("Imagination", [4, 7, 5, 25, 50, 15, 10, 0, 40, 80, 1, 30, 55, 89, 5, 0, 3, 0, 12, 1]),
    ("Heavy Strokes", [10, 75, 5, 40, 80, 48, 2, 0, 40, 80, 10, 60, 30, 100, 0, 0, 0, 0, 12, 1]),
    ("Graceful", [4, 65, 5, 29, 60, 10, 6, _, 42, 9, 12, 15, 5, 16, 0, 0, 0, 0, 12, 1]),
    ("Glass", [7, 65, 8, 71, 60, 25, 8, 0, 81, 23, 7, 38, 5, 47, 0, 0, 0, 0, 12, 1]),
    ("Fuzzy", [6, 54, 9, 59, 44, 28, 9, 0, 78, 73, 10, 15, 5, 14, 0, 0, 0, 0, 12, 1]),
    ("Fresh", [10, 7, 5, 25, 15, 10, 14, _, 40, 80, 1, 70, 55, 75, 0, 0, 0, 0, 12, 1]),
    ("Fine Strokes", [2, 18, 1, 22, 2, 7, 5, 0, 17, 20, 10, 15, 50, 100, 2, 3, 5, 0, 12, 1]),
    ("Extra Edges", [3, 13, 3, 20, _, 20, 0, 6647, 100, 40, 12, 71, 100, 100, 0, 0, 0, 0, 12, 1]),
    ("Crazy Colors", [3, 13, 3, 33, 26, 20, 54, 2837, 100, 40, 12, 71, 100, 100, 43, 19, 9, 1, 12, 1]),
    ("Abstract", [7, 65, 8, 71, 60, 25, 8, 0, 81, 23, 7, 38, 5, 47, 0, 0, 0, 10, 12, 1]),
]


def param_element(pid, ct, name, values):
    attributes = [("Id", str(pid)), ("CT", str(ct))]
    if name is not None:
        attributes.append(("Name", name))
    if ct == CT_SLIDER:
        value = values[SLIDER_IDS.index(pid)]
        if value is not None:
            attributes.append(("Value", str(value)))
    text = " ".join(f"{key}={quoteattr(value)}" for key, value in attributes)
    return f"    <Param {text}/>"


def preset_list_xml():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<PresetList>"]
    for name, values in PRESETS:
        assert len(values) == len(SLIDER_IDS), name
        lines.append(f"  <Preset Name={quoteattr(name)} P={quoteattr(PRODUCT_TAG)}>")
        lines.extend(param_element(pid, ct, pname, values) for pid, ct, pname in PARAMETERS)
        lines.append("  </Preset>")
    lines.append("</PresetList>")
    return "\n".join(lines) + "\n"


def main():
    assert len(PRESETS) == 35
    assert len({name for name, _ in PRESETS}) == len(PRESETS)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "builtin.xml")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(preset_list_xml())


if __name__ == "__main__":
    main()
