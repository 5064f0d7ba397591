<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PentimorVideo</name>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Gradient level</source>
        <translation>Gradient level</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Tolerance stroke</source>
        <translation>Tolerance stroke</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finishing</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Vivid stroke</source>
        <translation>Vivid stroke</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Strokes</translation>
    </message>
    <message>
        <source>Thickness stroke</source>
        <translation>Thickness stroke</translation>
    </message>
    <message>
        <source>Length stroke</source>
        <translation>Length stroke</translation>
    </message>
    <message>
        <source>Min length stroke</source>
        <translation>Min length stroke</translation>
    </message>
    <message>
        <source>Thickness hair</source>
        <translation>Thickness hair</translation>
    </message>
    <message>
        <source>Density hair</source>
        <translation>Density hair</translation>
    </message>
    <message>
        <source>Spread stroke</source>
        <translation>Spread stroke</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstract</translation>
    </message>
    <message>
        <source>Stroke hue</source>
        <translation>Stroke hue</translation>
    </message>
    <message>
        <source>Stroke saturation</source>
        <translation>Stroke saturation</translation>
    </message>
    <message>
        <source>Stroke luminance</source>
        <translation>Stroke luminance</translation>
    </message>
    <message>
        <source>Deformation amount</source>
        <translation>Deformation amount</translation>
    </message>
    <message>
        <source>Deformation detail</source>
        <translation>Deformation detail</translation>
    </message>
    <message>
        <source>Deformation random</source>
        <translation>Deformation random</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>CTX:PresetsPentimorVideo</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstract</translation>
    </message>
    <message>
        <source>Crazy Colors</source>
        <translation>Crazy Colors</translation>
    </message>
    <message>
        <source>Expanse</source>
        <translation>Expanse</translation>
    </message>
    <message>
        <source>Extra Edges</source>
        <translation>Extra Edges</translation>
    </message>
    <message>
        <source>Fine Strokes</source>
        <translation>Fine Strokes</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Fresh</translation>
    </message>
    <message>
        <source>Fuzzy</source>
        <translation>Fuzzy</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Graceful</source>
        <translation>Graceful</translation>
    </message>
    <message>
        <source>Heavy Strokes</source>
        <translation>Heavy Strokes</translation>
    </message>
    <message>
        <source>Imagination</source>
        <translation>Imagination</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Intense</translation>
    </message>
    <message>
        <source>Landscape Broad</source>
        <translation>Landscape Broad</translation>
    </message>
    <message>
        <source>Landscape Intense</source>
        <translation>Landscape Intense</translation>
    </message>
    <message>
        <source>Landscape Light</source>
        <translation>Landscape Light</translation>
    </message>
    <message>
        <source>Landscape Picture</source>
        <translation>Landscape Picture</translation>
    </message>
    <message>
        <source>Landscape Simple</source>
        <translation>Landscape Simple</translation>
    </message>
    <message>
        <source>Oil Art</source>
        <translation>Oil Art</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Passion</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Photographic</translation>
    </message>
    <message>
        <source>Portrait Classic</source>
        <translation>Portrait Classic</translation>
    </message>
    <message>
        <source>Portrait Close Up</source>
        <translation>Portrait Close Up</translation>
    </message>
    <message>
        <source>Portrait Contrast</source>
        <translation>Portrait Contrast</translation>
    </message>
    <message>
        <source>Portrait Details</source>
        <translation>Portrait Details</translation>
    </message>
    <message>
        <source>Portrait Dream</source>
        <translation>Portrait Dream</translation>
    </message>
    <message>
        <source>Portrait Juicy</source>
        <translation>Portrait Juicy</translation>
    </message>
    <message>
        <source>Sense</source>
        <translation>Sense</translation>
    </message>
    <message>
        <source>Small Brush</source>
        <translation>Small Brush</translation>
    </message>
    <message>
        <source>Spicy</source>
        <translation>Spicy</translation>
    </message>
    <message>
        <source>Striking</source>
        <translation>Striking</translation>
    </message>
    <message>
        <source>Texture Oil</source>
        <translation>Texture Oil</translation>
    </message>
    <message>
        <source>Total Oil</source>
        <translation>Total Oil</translation>
    </message>
    <message>
        <source>Varied Strokes</source>
        <translation>Varied Strokes</translation>
    </message>
    <message>
        <source>Vivid Art</source>
        <translation>Vivid Art</translation>
    </message>
    <message>
        <source>Wide Strokes</source>
        <translation>Wide Strokes</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>ORVEL %1
Version %2</source>
        <translation>ORVEL %1
Version %2</translation>
    </message>
</context>
</TS>
