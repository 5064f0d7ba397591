#!/usr/bin/env python3
"""Writes the compiled-in resources of the library's styles.

Run it from anywhere: `python3 resources/tools/generate_style_resources.py`.
Its output is committed, so a build never needs to run it. It writes, below
resources/:

  Styles/<style>/Standard.palette   Qt palette roles of each of the eight styles
  Styles/<style>/Extended.palette   the style's named colours
  Styles/OrvelStyle/...             skins, title-bar, standard and dock icons
                                    every style falls back to (dark drawings for
                                    the light styles)
  Styles/DarkStyle/...              the indicator skins, standard and dock icons
                                    of the dark and mid-grey styles (light
                                    drawings)
  Styles/<shadow style>/topbar/...  the top-bar arrows of the shadowed styles
  OldStyle/skin/...                 the old style's slider images
  cursors/...                       cursor images
  orvellib_styles.qrc               the resource file listing all of them

How the palettes are derived
----------------------------
Every style has three anchors, its active Window (W), Base (B) and Text (T)
colours, and an accent colour (A) for links, focus and progress. mix(x, y, p)
is x·p% + y·(100−p)% per channel, truncated; step(x, n) adds n to every
channel, clamped to 0..255.

Standard.palette (ModernLightShadow is written from its own fixed table):
  Window W; Base B; WindowText, Text, ButtonText T;
  Button step(B, +10) on light styles, mix(W, B, 50) on dark ones;
  Light mix(T, W, 50); Midlight mix(T, W, 45); Dark mix(T, W, 80);
  Mid mix(T, W, 8); Shadow mix(T, W, 49);
  Highlight and HighlightedText the style's selection pair (below);
  BrightText white; Link and LinkVisited A; AlternateBase step(B, +12);
  ToolTipBase (0, 120, 225), ToolTipText (24, 24, 24).
  The inactive group equals the active one, except ToolTipBase
  (255, 255, 220). The disabled group differs in the text roles
  (the style's disabled grey, below), the selection pair (below),
  Button mix(Button, W, 75), BrightText (127, 127, 127),
  ToolTipBase (255, 255, 220) and ToolTipText (53, 53, 53).

  Selection pair and disabled grey, chosen by relative luminance contrast:
  a selected row stands out from Base (3 : 1 where the highlighted text
  allows it) and its text reads on it (4.5 : 1); disabled text keeps 2 : 1
  against Window, Base and Button. HighlightedText also colours lit button,
  menu and tab text, so it stays light on the dark styles; there the
  highlight is the lightest blue under which white text still reads, and on
  the mid-grey styles a dark blue below Base. The modern mid-grey styles
  also paint a hovered menu-bar item in it, so their blue stays clearly
  lighter than black (1.4 : 1 or more) and stands 2 : 1 from Base.
  A selection in a disabled view is the grey as light as the active
  highlight, so it stands out from Base as much; its text is the disabled
  grey where that keeps 2 : 1 on it, else the nearest grey that does, on the
  side of the active highlighted text.

Icons: the standard and dock icons are line drawings in one grey per state,
dark on the light styles (OrvelStyle's folder, where ModernStyle and
ModernLightShadow find them) and light on the dark and mid-grey ones
(DarkStyle's folder, where MidStyle, ModernGray and the shadowed dark styles
find them), so that they keep 3 : 1 on Base, Window and Highlight. A selected
row shows the "clicked" image, a hovered button the "hovered" one.

Extended.palette: each named colour follows one rule (RULES below) over the
style's own standard palette and accent; the few values a style fixes
(FIXED_EXTENDED) replace the rule. Which names a style's file holds depends
on its drawing level: every name the drawing code reads is in every file;
the classic, modern and shadowed files add further names in the order of the
list, so the files hold 83 (OrvelStyle), 85 (DarkStyle, MidStyle), 118
(ModernStyle, ModernGray), 120 (ModernLightShadow, ModernMidShadow) and 122
(ModernDarkShadow) elements. The modern files also carry TabTextColor, a name
the library does not read, and ModernDarkShadow names TabBorder twice, the
second value being the one used.

Images are simple vector drawings with their width and height set; rasters
are written as PNG where the code needs a raster (indexed for the tool-bar
handles, whose colour table the style replaces when it draws them).
"""

import struct
import zlib
from pathlib import Path

RESOURCES = Path(__file__).resolve().parent.parent

EXTENDED_NAMES = """
None ToolButtonHighlight MenuItemHighlight Button1 Button2 Splitter1 ChartPen ChartGrid
Layers1 Layers2 Layers3 ColorComponent1 RangeGradientSlider1 RangeGradientSlider2 ColorWidget2Pen ColorPalette1
ColorPalette2 ColorPaletteDelimiter ColorPaletteInnerFrame ColorPaletteGradient0 ColorPaletteGradient1
ColorPaletteGradient2 ColorBasketDark ColorBasketLight ColorBasketSelected ColorBasketNormal ColorButton1
ColorButton2 ColorButton3 ColorButton4 ColorButton5 ComponentDark ComponentLight ViewportTilteScheme
ZipViewUiBase ZipViewUiHighlight ZipViewUiText OverlayEdge OverlayTransparent SwatchesLine HintText
HintBackground SepartingLines TabLineHighlight TabLineShadow TabShadow TabBorder WindowTitle WindowBorder
RulersBackground RulersMarks RulersMouseMark NavigatorTicks RollupHeaderColor IndicatorArrowBase
IndicatorArrowShadow IndicatorArrowHidhlight IndicatorArrowDisabled SliderFrame SliderArrow TopBarBackground
ProgressBarBackground ProgressBarItem ShowCaseCheckedItem WindowBase WindowAlternateBase ViewportBackground
DualSliderMiddleArea ViewportSplitterLine ViewportSplitterLineDisabled ActiveTabHeaderColor
TabSelectedTextColor ButtonNormalColor ButtonHoveredColor ButtonClickedColor ButtonCheckedColor
ButtonDisabledColor TooLButtonBorder RollupHeaderTextColor RollupTableInnerBorderColor
DockingUnderTabTitleLineColor DockingWindowBorderColor DockingFilterFooterSeparatorColor
SpinBoxBackgroundColor ScrollAreaDelimeter ShadowEffectColor ComboBoxFrameColor NavigatorImageFrameColor
SliderHandleColor SliderLeftColor SpinBoxFrameColor RGBSliderHandleColor BrushPresetHoveredColor
NewDockPresetClickedColor NewDockPresetHoveredColor NewDockPresetCheskedColor HistoryDefaultColor
FileInfoDefaultColor FileInfoAlternativeColor BrushPresetUncheckedColor SliderHandleFrameColor
ImageWindowCentralWidgetColor MenuAndComboboxSplittersColor FloatingDockFrameColor DoubleSliderHandsArea
SliderDisableHandleFrameColor SliderDisableHandleColor PicturePresetComboBackSelectColor
PicturePresetComboBackHoverColor PicturePresetComboFrameNormalColor PicturePresetComboFrameSelectColor
NotificationsNewsItemBackgroundColor ProductModeHoveredColor ProductModeSelectedColor ProductModeActiveColor
OnKeyBoardFocusColor HighLightDecorationColor ScrollSliderColor TabBackgroundColor TabRealBackgroundColor
ToolBarBackground SpinBoxShadowColor ButtonHoveredFrame ButtonClickedFrame ToolButtonBG ComboboxNormalColor
ComboboxHoveredColor ComboboxClickedColor SliderRightColor
""".split()
assert len(EXTENDED_NAMES) == 129

# Names the drawing code, the dialogs and the tab widgets read; every style
# defines them.
READ_BY_LIBRARY = set("""
ActiveTabHeaderColor BrushPresetUncheckedColor ButtonCheckedColor ButtonClickedColor ButtonClickedFrame
ButtonHoveredColor ButtonHoveredFrame ButtonNormalColor ColorPalette1 ColorPalette2 ColorPaletteDelimiter
ColorPaletteGradient0 ColorPaletteGradient1 ColorPaletteGradient2 ColorPaletteInnerFrame ColorWidget2Pen
ComboBoxFrameColor ComboboxClickedColor ComboboxHoveredColor ComboboxNormalColor DualSliderMiddleArea
FloatingDockFrameColor IndicatorArrowBase IndicatorArrowDisabled IndicatorArrowHidhlight IndicatorArrowShadow
MenuAndComboboxSplittersColor MenuItemHighlight NavigatorTicks NotificationsNewsItemBackgroundColor
OnKeyBoardFocusColor ProductModeHoveredColor ProgressBarBackground ProgressBarItem RGBSliderHandleColor
ScrollSliderColor SliderArrow SliderDisableHandleColor SliderDisableHandleFrameColor SliderFrame
SliderHandleColor SliderHandleFrameColor SliderLeftColor SliderRightColor SpinBoxBackgroundColor
SpinBoxFrameColor Splitter1 TabBackgroundColor TabBorder TabLineHighlight TabLineShadow TabRealBackgroundColor
TabSelectedTextColor TabShadow TooLButtonBorder ToolBarBackground ToolButtonBG ToolButtonHighlight
TopBarBackground ViewportBackground WindowBase WindowBorder WindowTitle ShadowEffectColor
""".split())

# Extended names per drawing level, beyond READ_BY_LIBRARY.
LEVEL_NAME_COUNT = {"classic": 83, "classic-tinted": 85, "modern": 117, "shadow": 119, "dark-shadow": 120}


class Style:
    def __init__(self, name, level, window, base, text, accent, selection=None, disabled_text=None):
        self.name, self.level = name, level
        self.window, self.base, self.text, self.accent = window, base, text, accent
        # (Highlight, HighlightedText) and the grey of disabled text.
        self.selection, self.disabled_text = selection, disabled_text

    @property
    def dark(self):
        return sum(self.window) / 3 < 128


STYLES = [
    Style("OrvelStyle", "classic", (230, 230, 230), (246, 246, 246), (10, 10, 10), (70, 120, 170),
          ((90, 140, 190), (10, 10, 10)), (160, 160, 160)),
    Style("DarkStyle", "classic-tinted", (45, 45, 45), (66, 66, 66), (255, 255, 255), (110, 165, 215),
          ((81, 121, 158), (255, 255, 255)), (115, 115, 115)),
    Style("MidStyle", "classic-tinted", (74, 74, 74), (106, 106, 106), (255, 255, 255), (110, 165, 215),
          ((15, 30, 50), (255, 255, 255)), (165, 165, 165)),
    Style("ModernStyle", "modern", (215, 215, 215), (228, 228, 228), (51, 51, 51), (80, 130, 180),
          ((80, 130, 180), (0, 0, 0)), (145, 145, 145)),
    Style("ModernGray", "modern", (74, 74, 74), (96, 96, 96), (220, 220, 220), (110, 165, 215),
          ((25, 50, 90), (220, 220, 220)), (150, 150, 150)),
    Style("ModernDarkShadow", "dark-shadow", (47, 47, 47), (63, 63, 63), (255, 255, 255), (95, 155, 210),
          ((74, 121, 165), (255, 255, 255)), (112, 112, 112)),
    Style("ModernLightShadow", "shadow", (199, 199, 199), (243, 243, 243), (0, 0, 0), (100, 144, 177)),
    Style("ModernMidShadow", "shadow", (65, 65, 65), (85, 85, 85), (255, 255, 255), (100, 155, 200),
          ((6, 36, 90), (255, 255, 255)), (140, 140, 140)),
]

ROLES = ["WindowText", "Button", "Light", "Midlight", "Dark", "Mid", "Text", "BrightText", "ButtonText",
         "Base", "Window", "Shadow", "Highlight", "HighlightedText", "Link", "LinkVisited", "AlternateBase",
         "ToolTipBase", "ToolTipText"]

# The standard palette of the product's default style, as the product fixes it:
# role -> (active, inactive, disabled).
LIGHT_SHADOW_STANDARD = {
    "WindowText": ((0, 0, 0), (0, 0, 0), (150, 150, 150)),
    "Button": ((253, 253, 253), (253, 253, 253), (240, 240, 240)),
    "Light": ((96, 96, 96),) * 3,
    "Midlight": ((109, 109, 109),) * 3,
    "Dark": ((41, 41, 41),) * 3,
    "Mid": ((183, 183, 183),) * 3,
    "Text": ((0, 0, 0), (0, 0, 0), (150, 150, 150)),
    "BrightText": ((255, 255, 255), (255, 255, 255), (127, 127, 127)),
    "ButtonText": ((0, 0, 0), (0, 0, 0), (150, 150, 150)),
    "Base": ((243, 243, 243),) * 3,
    "Window": ((199, 199, 199),) * 3,
    "Shadow": ((102, 102, 102),) * 3,
    "Highlight": ((224, 224, 224),) * 3,
    "HighlightedText": ((0, 0, 0), (0, 0, 0), (150, 150, 150)),
    "Link": ((100, 144, 177),) * 3,
    "LinkVisited": ((100, 144, 177),) * 3,
    "AlternateBase": ((255, 255, 255),) * 3,
    "ToolTipBase": ((0, 120, 225), (255, 255, 220), (255, 255, 220)),
    "ToolTipText": ((24, 24, 24), (24, 24, 24), (53, 53, 53)),
}

# Extended colours a style fixes (red, green, blue[, alpha]).
FIXED_EXTENDED = {
    "ModernLightShadow": {
        "WindowTitle": (0, 0, 0),
        "WindowBorder": (109, 109, 109, 255),
        "TopBarBackground": (199, 199, 199, 255),
        "ShadowEffectColor": (199, 199, 199, 128),
        "ActiveTabHeaderColor": (199, 199, 199, 255),
        "ToolButtonHighlight": (152, 152, 152, 255),
    },
}


def mix(x, y, percent):
    return tuple((a * percent + b * (100 - percent)) // 100 for a, b in zip(x, y))


def step(x, n):
    return tuple(max(0, min(255, c + n)) for c in x)


def luminance(colour):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in colour[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def grey_like(colour):
    """The grey whose luminance is nearest the colour's."""
    return min(((g, g, g) for g in range(256)), key=lambda grey: abs(luminance(grey) - luminance(colour)))


def disabled_selection(selection, disabled_text):
    """(Highlight, HighlightedText) of the disabled group: the highlight
    greyed at its own luminance, and text that keeps 2 : 1 on it."""
    highlight, text = selection
    grey = grey_like(highlight)
    if contrast(disabled_text, grey) >= 2.0:
        return grey, disabled_text
    greys = range(256) if luminance(text) > luminance(grey) else range(255, -1, -1)
    return grey, next((g, g, g) for g in greys if contrast((g, g, g), grey) >= 2.05 and
                      (luminance((g, g, g)) > luminance(grey)) == (luminance(text) > luminance(grey)))


def standard_palette(style):
    if style.name == "ModernLightShadow":
        return LIGHT_SHADOW_STANDARD
    w, b, t = style.window, style.base, style.text
    button = mix(w, b, 50) if style.dark else step(b, 10)
    active = {
        "WindowText": t, "Button": button, "Light": mix(t, w, 50), "Midlight": mix(t, w, 45),
        "Dark": mix(t, w, 80), "Mid": mix(t, w, 8), "Text": t, "BrightText": (255, 255, 255),
        "ButtonText": t, "Base": b, "Window": w, "Shadow": mix(t, w, 49), "Highlight": style.selection[0],
        "HighlightedText": style.selection[1], "Link": style.accent, "LinkVisited": style.accent,
        "AlternateBase": step(b, 12), "ToolTipBase": (0, 120, 225), "ToolTipText": (24, 24, 24),
    }
    inactive = dict(active, ToolTipBase=(255, 255, 220))
    disabled_text = style.disabled_text
    disabled_highlight, disabled_highlighted_text = disabled_selection(style.selection, disabled_text)
    disabled = dict(inactive, WindowText=disabled_text, Text=disabled_text, ButtonText=disabled_text,
                    Highlight=disabled_highlight, HighlightedText=disabled_highlighted_text,
                    Button=mix(button, w, 75), BrightText=(127, 127, 127), ToolTipText=(53, 53, 53))
    return {role: (active[role], inactive[role], disabled[role]) for role in ROLES}


# Rules for the named colours: each maps the style's active standard colours
# (by role name) and accent ("Accent") to a colour; names in no list follow
# DEFAULT_RULE.
def rules():
    def role(name, alpha=255):
        return lambda p: p[name] + (alpha,)

    def toward_text(percent, alpha=255):
        return lambda p: mix(p["Text"], p["Window"], percent) + (alpha,)

    groups = [
        (role("Window"), "TopBarBackground ActiveTabHeaderColor WindowBase TabBackgroundColor ToolBarBackground "
                         "RulersBackground RollupHeaderColor ImageWindowCentralWidgetColor HistoryDefaultColor "
                         "FileInfoDefaultColor ColorPalette2 ColorPaletteGradient1 ProgressBarBackground"),
        (role("Base"), "SpinBoxBackgroundColor ZipViewUiBase HintBackground TabRealBackgroundColor "
                       "FileInfoAlternativeColor ComboboxNormalColor ButtonNormalColor ToolButtonBG "
                       "BrushPresetUncheckedColor NotificationsNewsItemBackgroundColor ColorPalette1 "
                       "SliderRightColor ColorPaletteGradient0 ViewportBackground"),
        (role("AlternateBase"), "WindowAlternateBase ColorPaletteGradient2"),
        (role("Midlight"), "WindowBorder TabBorder TabLineShadow TooLButtonBorder ComboBoxFrameColor "
                           "SpinBoxFrameColor SliderFrame SliderHandleFrameColor FloatingDockFrameColor "
                           "DockingWindowBorderColor DockingUnderTabTitleLineColor "
                           "DockingFilterFooterSeparatorColor MenuAndComboboxSplittersColor ScrollAreaDelimeter "
                           "SepartingLines SwatchesLine ColorPaletteDelimiter ColorPaletteInnerFrame "
                           "ColorWidget2Pen NavigatorImageFrameColor RollupTableInnerBorderColor "
                           "ViewportSplitterLine ChartGrid RulersMarks NavigatorTicks OverlayEdge "
                           "PicturePresetComboFrameNormalColor ButtonHoveredFrame ButtonClickedFrame "
                           "SpinBoxShadowColor"),
        (toward_text(12), "ToolButtonHighlight MenuItemHighlight ButtonHoveredColor ComboboxHoveredColor "
                          "BrushPresetHoveredColor NewDockPresetHoveredColor ProductModeHoveredColor "
                          "PicturePresetComboBackHoverColor Button1 ColorBasketNormal"),
        (toward_text(22), "ButtonClickedColor ComboboxClickedColor NewDockPresetClickedColor ButtonCheckedColor "
                          "NewDockPresetCheskedColor ShowCaseCheckedItem ProductModeSelectedColor "
                          "ColorBasketSelected PicturePresetComboBackSelectColor Button2"),
        (role("Accent"), "OnKeyBoardFocusColor HighLightDecorationColor ProgressBarItem SliderLeftColor "
                         "TabLineHighlight ProductModeActiveColor RulersMouseMark ZipViewUiHighlight "
                         "PicturePresetComboFrameSelectColor ChartPen SliderArrow DualSliderMiddleArea "
                         "DoubleSliderHandsArea RangeGradientSlider1"),
        (role("Text"), "WindowTitle RollupHeaderTextColor HintText ZipViewUiText "
                       "ViewportTilteScheme IndicatorArrowBase"),
        # Lit menu-bar items and hovered combo boxes: text on the highlight.
        (role("HighlightedText"), "IndicatorArrowHidhlight TabSelectedTextColor"),
        (toward_text(25), "ButtonDisabledColor IndicatorArrowDisabled SliderDisableHandleColor "
                          "SliderDisableHandleFrameColor ViewportSplitterLineDisabled"),
        (role("Button"), "SliderHandleColor RGBSliderHandleColor ComponentLight ColorBasketLight"),
        (toward_text(30), "ScrollSliderColor"),
        (role("Dark"), "IndicatorArrowShadow ComponentDark ColorBasketDark"),
        (role("Shadow", 128), "ShadowEffectColor"),
        (role("Shadow", 60), "TabShadow"),
        (role("Base", 128), "OverlayTransparent"),
        (role("Light", 128), "Splitter1"),
    ]
    table = {}
    for rule, names in groups:
        for name in names.split():
            assert name in EXTENDED_NAMES and name not in table, name
            table[name] = rule
    return table


RULES = rules()


def DEFAULT_RULE(p):
    return mix(p["Text"], p["Window"], 20) + (255,)


def extended_names(style):
    optional = [n for n in EXTENDED_NAMES[1:] if n not in READ_BY_LIBRARY]
    count = LEVEL_NAME_COUNT[style.level] - len(READ_BY_LIBRARY)
    chosen = READ_BY_LIBRARY | set(optional[:count])
    return [n for n in EXTENDED_NAMES[1:] if n in chosen]


def color_text(values):
    return ";".join(str(v) for v in values)


def palette_document(comment, elements):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<!DOCTYPE palette>", '<palette version="1.0">',
             "    <!-- %s -->" % comment]
    lines += ["    " + e for e in elements]
    lines.append("</palette>")
    return "\n".join(lines) + "\n"


def write_standard(style, folder):
    palette = standard_palette(style)
    elements = ['<color name="%s" active="%s" inactive="%s" disabled="%s"/>'
                % (role, color_text(palette[role][0]), color_text(palette[role][1]), color_text(palette[role][2]))
                for role in ROLES]
    text = palette_document("Qt palette roles of %s: red;green;blue per colour group" % style.name, elements)
    (folder / "Standard.palette").write_text(text)
    return palette


def write_extended(style, folder, palette):
    colours = {role: groups[0] for role, groups in palette.items()}
    colours["Accent"] = palette["Link"][0]
    fixed = FIXED_EXTENDED.get(style.name, {})
    elements = []
    for name in extended_names(style):
        value = fixed.get(name) or RULES.get(name, DEFAULT_RULE)(colours)
        elements.append('<color name="%s" active="%s"/>' % (name, color_text(value)))
    if style.level in ("modern", "shadow", "dark-shadow"):
        elements.append('<!-- tab label colour of other products; not read here -->')
        elements.append('<color name="TabTextColor" active="%s"/>' % color_text(colours["Text"]))
    if style.level == "dark-shadow":
        elements.append('<!-- the tab border of the shadowed tabs replaces the one above -->')
        elements.append('<color name="TabBorder" active="%s"/>' % color_text(mix(colours["Text"], colours["Window"], 30)))
    text = palette_document("named colours of %s: red;green;blue[;alpha]" % style.name, elements)
    (folder / "Extended.palette").write_text(text)


# --- images -----------------------------------------------------------------

def hex_colour(c):
    return "#%02x%02x%02x" % tuple(c[:3])


def svg(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (width, height, width, height, body))


def indicator_skins(dark):
    """Check-box and radio-button skins (14 × 14) for every state."""
    if dark:
        frame = {"": "#a0a0a0", "hovered": "#d0d0d0", "clicked": "#ffffff", "disabled": "#5a5a5a"}
        fill = {"": "#3a3a3a", "hovered": "#444444", "clicked": "#505050", "disabled": "#333333"}
        mark = {"": "#ffffff", "hovered": "#ffffff", "clicked": "#ffffff", "disabled": "#6a6a6a"}
    else:
        frame = {"": "#6d6d6d", "hovered": "#404040", "clicked": "#202020", "disabled": "#b4b4b4"}
        fill = {"": "#fdfdfd", "hovered": "#f0f0f0", "clicked": "#e0e0e0", "disabled": "#f0f0f0"}
        mark = {"": "#202020", "hovered": "#202020", "clicked": "#000000", "disabled": "#a0a0a0"}
    files = {}
    for state in ("", "hovered", "clicked", "disabled"):
        suffix = "-" + state if state else ""
        box = '<rect x="0.5" y="0.5" width="13" height="13" rx="2" fill="%s" stroke="%s"/>' % (fill[state], frame[state])
        tick = '<path d="M3.5 7.2 L6 9.8 L10.8 4.2" fill="none" stroke="%s" stroke-width="1.8"/>' % mark[state]
        bar = '<rect x="3.5" y="6" width="7" height="2" fill="%s"/>' % mark[state]
        circle = '<circle cx="7" cy="7" r="6.5" fill="%s" stroke="%s"/>' % (fill[state], frame[state])
        dot = '<circle cx="7" cy="7" r="3" fill="%s"/>' % mark[state]
        files["skin/checkbox-normal%s.svg" % suffix] = svg(14, 14, box)
        files["skin/checkbox-checked%s.svg" % suffix] = svg(14, 14, box + "\n" + tick)
        files["skin/checkbox-partial%s.svg" % suffix] = svg(14, 14, box + "\n" + bar)
        files["skin/radiobutton-normal%s.svg" % suffix] = svg(14, 14, circle)
        files["skin/radiobutton-checked%s.svg" % suffix] = svg(14, 14, circle + "\n" + dot)
    return files


# Greys of an icon family's states: the title-bar icons' own, and those of
# the standard and dock icons drawn for light and for dark backgrounds.
TITLE_BAR_GREYS = {"normal": "#808080", "normal-hovered": "#b0b0b0", "normal-clicked": "#5a5a5a"}
GREYS_ON_LIGHT = {"normal": "#2a2a2a", "normal-hovered": "#000000", "normal-clicked": "#000000"}
GREYS_ON_DARK = {"normal": "#dcdcdc", "normal-hovered": "#ffffff", "normal-clicked": "#ffffff"}


def icon_family(prefix, size, draw, greys):
    """An SVG icon family: normal, hovered and clicked images of one drawing."""
    return {"%s-%s.svg" % (prefix, state): svg(size, size, draw(colour)) for state, colour in greys.items()}


def title_bar_icons():
    line = '<path d="%s" fill="none" stroke="{0}" stroke-width="1.6"/>'
    shapes = {
        "skin/top-icon-closew": line % "M4 4 L12 12 M12 4 L4 12",
        "skin/top-icon-maxw": '<rect x="3.5" y="3.5" width="9" height="9" fill="none" stroke="{0}" stroke-width="1.4"/>',
        "skin/top-icon-restoresize": ('<rect x="3.5" y="5.5" width="7" height="7" fill="none" stroke="{0}" stroke-width="1.2"/>'
                                      '<path d="M5.5 3.5 H12.5 V10.5" fill="none" stroke="{0}" stroke-width="1.2"/>'),
        "skin/menuFO": line % "M3 5 H13 M3 8 H13 M3 11 H13",
    }
    files = {}
    for prefix, body in shapes.items():
        files.update(icon_family(prefix, 16, body.format, TITLE_BAR_GREYS))
    return files


def message_box_icons():
    def badge(fill, mark):
        return ('<circle cx="16" cy="16" r="14" fill="%s"/>' % fill
                + '<text x="16" y="22" font-family="sans-serif" font-size="18" font-weight="bold" '
                  'text-anchor="middle" fill="#ffffff">%s</text>' % mark)

    boxes = {
        "std/MessageBoxInformation": badge("#3c7fc0", "i"),
        "std/MessageBoxWarning": ('<path d="M16 3 L30 28 H2 Z" fill="#e0a020"/>'
                                  '<rect x="14.5" y="11" width="3" height="9" fill="#ffffff"/>'
                                  '<rect x="14.5" y="22" width="3" height="3" fill="#ffffff"/>'),
        "std/MessageBoxCritical": badge("#c83c3c", "!"),
        "std/MessageBoxQuestion": badge("#3c7fc0", "?"),
    }
    return {"%s-normal.svg" % prefix: svg(32, 32, body) for prefix, body in boxes.items()}


def standard_icons(greys):
    small = {
        "std/to_parent": '<path d="M8 13 V4 M4 8 L8 4 L12 8" fill="none" stroke="{0}" stroke-width="1.6"/>',
        "std/new_folder": ('<path d="M1.5 4.5 H6 L7.5 6 H14.5 V13.5 H1.5 Z" fill="none" stroke="{0}"/>'
                           '<path d="M8 7.5 V12 M5.75 9.75 H10.25" stroke="{0}" stroke-width="1.4"/>'),
        "std/view_detail": '<path d="M2 4 H14 M2 8 H14 M2 12 H14 M5 2 V14" fill="none" stroke="{0}" stroke-width="1.2"/>',
        "std/view_thumb": ('<rect x="2" y="2" width="5" height="5" fill="{0}"/><rect x="9" y="2" width="5" height="5" fill="{0}"/>'
                           '<rect x="2" y="9" width="5" height="5" fill="{0}"/><rect x="9" y="9" width="5" height="5" fill="{0}"/>'),
        "std/view_list": ('<path d="M6 4 H14 M6 8 H14 M6 12 H14" stroke="{0}" stroke-width="1.4"/>'
                          '<rect x="2" y="3" width="2" height="2" fill="{0}"/><rect x="2" y="7" width="2" height="2" fill="{0}"/>'
                          '<rect x="2" y="11" width="2" height="2" fill="{0}"/>'),
        "std/arrow_back": '<path d="M13 8 H3 M7 4 L3 8 L7 12" fill="none" stroke="{0}" stroke-width="1.6"/>',
        "std/arrow_forward": '<path d="M3 8 H13 M9 4 L13 8 L9 12" fill="none" stroke="{0}" stroke-width="1.6"/>',
    }
    files = {}
    for prefix, body in small.items():
        files.update(icon_family(prefix, 16, body.format, greys))
    return files


def dock_icons(greys):
    """The collapse and close buttons of a panel group's title bar."""
    shapes = {
        "Docking/collapse": '<path d="M3.5 10.5 L8 5.5 L12.5 10.5 Z" fill="{0}"/>',
        "Docking/close": '<path d="M4 4 L12 12 M12 4 L4 12" fill="none" stroke="{0}" stroke-width="1.8"/>',
    }
    files = {}
    for prefix, body in shapes.items():
        files.update(icon_family(prefix, 16, body.format, greys))
    return files


def top_bar_arrows(dark):
    """The combo-box arrows of the shadowed styles. The box centres the image
    a little left of its arrow area, where a long text ends, so the triangle
    sits in the right part of its image."""
    colours = {"normal": "#d0d0d0" if dark else "#404040", "checked": "#ffffff" if dark else "#000000",
               "disabled": "#6a6a6a" if dark else "#a0a0a0"}
    return {"topbar/arrow_down-%s.svg" % state: svg(10, 6, '<path d="M3 1 H10 L6.5 5 Z" fill="%s"/>' % colour)
            for state, colour in colours.items()}


def slider_cursor():
    body = ('<path d="M18 1 L24 8 H20 V28 H24 L18 35 L12 28 H16 V8 H12 Z" fill="#ffffff" stroke="#000000" '
            'stroke-width="1.2" stroke-linejoin="round"/>')
    return {"slider_cursor.svg": svg(36, 36, body)}


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)


def png(width, height, rows, palette=None):
    """A PNG from rows of pixels: RGBA tuples, or colour indices with a palette
    of RGBA entries (written as an indexed image)."""
    if palette:
        header = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)
        raw = b"".join(b"\x00" + bytes(row) for row in rows)
        extra = (png_chunk(b"PLTE", b"".join(bytes(c[:3]) for c in palette))
                 + png_chunk(b"tRNS", bytes(c[3] for c in palette)))
    else:
        header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
        raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in rows)
        extra = b""
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + extra
            + png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


# Indexed tool-bar handles: 0 transparent, 1 the dot's shade, 2 its blend,
# 3 its highlight; the style replaces entries 1 to 3 when it draws them.
HANDLE_PALETTE = [(0, 0, 0, 0), (90, 90, 90, 170), (150, 150, 150, 255), (255, 255, 255, 255)]


def toolbar_handles():
    handle = [[0, 0, 0], [0, 1, 2], [0, 2, 3]]
    simple = [[1, 2], [2, 3]]
    return {"skin/toolbar-handle.png": png(3, 3, handle, HANDLE_PALETTE),
            "skin/toolbar-handle-simple.png": png(2, 2, simple, HANDLE_PALETTE)}


def size_grips():
    """Status-bar size grips, 16 × 21: the grip is drawn 5 pixels above the
    option rectangle, so its dots sit in the lower 16 rows."""
    colours = {"": (120, 120, 120, 255), "-hover": (80, 80, 80, 255), "-clicked": (40, 40, 40, 255),
               "-disabled": (190, 190, 190, 255)}
    files = {}
    for suffix, colour in colours.items():
        rows = [[(0, 0, 0, 0)] * 16 for _ in range(21)]
        for gy in range(3):
            for gx in range(3):
                if gx + gy >= 2:
                    for dy in range(2):
                        for dx in range(2):
                            rows[9 + gy * 4 + dy][6 + gx * 4 + dx] = colour
        files["skin/statusbar-resizeico%s.png" % suffix] = png(16, 21, rows)
    return files


def old_style_sliders():
    clear = (0, 0, 0, 0)

    def groove(colour):
        edge = tuple(max(0, c - 40) for c in colour[:3]) + (255,)
        return [[clear] * 4, [edge] * 4] + [[colour] * 4] * 3 + [[edge] * 4, [clear] * 4]

    blue, grey = (70, 130, 200, 255), (200, 200, 200, 255)
    cap_edge = (120, 120, 120, 255)
    cap = [[clear] * 3, [cap_edge] * 3] + [[cap_edge, clear, clear]] * 3 + [[cap_edge] * 3, [clear] * 3]
    right_cap = [list(reversed(row)) for row in cap]
    handle = []
    for y in range(20):
        row = []
        for x in range(12):
            inside = 1 <= x <= 10 and 1 <= y <= 18
            border = inside and (x in (1, 10) or y in (1, 18))
            row.append((90, 90, 90, 255) if border else (235, 235, 235, 255) if inside else clear)
        handle.append(row)
    return {"skin/slider_brush.png": png(12, 20, handle),
            "skin/slider_blue_brush.png": png(4, 7, groove(blue)),
            "skin/slider_grey_brush.png": png(4, 7, groove(grey)),
            "skin/slider_left_brush.png": png(3, 7, cap),
            "skin/slider_right_brush.png": png(3, 7, right_cap)}


def write_files(folder, files):
    written = []
    for name, content in files.items():
        path = folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        if isinstance(content, str):
            path.write_text(content)
        else:
            path.write_bytes(content)
        written.append(path)
    return written


def main():
    written = []
    for style in STYLES:
        folder = RESOURCES / "Styles" / style.name
        folder.mkdir(parents=True, exist_ok=True)
        palette = write_standard(style, folder)
        write_extended(style, folder, palette)
        written += [folder / "Standard.palette", folder / "Extended.palette"]
        if style.level in ("shadow", "dark-shadow"):
            written += write_files(folder, top_bar_arrows(style.dark))
    classic = RESOURCES / "Styles" / "OrvelStyle"
    written += write_files(classic, indicator_skins(dark=False))
    written += write_files(classic, title_bar_icons())
    written += write_files(classic, message_box_icons())
    written += write_files(classic, standard_icons(GREYS_ON_LIGHT))
    written += write_files(classic, dock_icons(GREYS_ON_LIGHT))
    written += write_files(classic, toolbar_handles())
    written += write_files(classic, size_grips())
    dark = RESOURCES / "Styles" / "DarkStyle"
    written += write_files(dark, indicator_skins(dark=True))
    written += write_files(dark, standard_icons(GREYS_ON_DARK))
    written += write_files(dark, dock_icons(GREYS_ON_DARK))
    written += write_files(RESOURCES / "OldStyle", old_style_sliders())
    written += write_files(RESOURCES / "cursors", slider_cursor())

    entries = sorted(str(path.relative_to(RESOURCES)) for path in written)
    qrc = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '<qresource prefix="/">']
    qrc += ["    <file>%s</file>" % entry for entry in entries]
    qrc += ["</qresource>", "</RCC>"]
    (RESOURCES / "orvellib_styles.qrc").write_text("\n".join(qrc) + "\n")


if __name__ == "__main__":
    main()
