<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PentimorVideo</name>
    <message>
        <source>Preset</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Gradient level</source>
        <translation>Gradientenstufe</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Tolerance stroke</source>
        <translation>Strichtoleranz</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Feinschliff</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Vivid stroke</source>
        <translation>Lebhafter Strich</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Striche</translation>
    </message>
    <message>
        <source>Thickness stroke</source>
        <translation>Strichstärke</translation>
    </message>
    <message>
        <source>Length stroke</source>
        <translation>Strichlänge</translation>
    </message>
    <message>
        <source>Min length stroke</source>
        <translation>Min. Strichlänge</translation>
    </message>
    <message>
        <source>Thickness hair</source>
        <translation>Haarstärke</translation>
    </message>
    <message>
        <source>Density hair</source>
        <translation>Haardichte</translation>
    </message>
    <message>
        <source>Spread stroke</source>
        <translation>Strichstreuung</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstrakt</translation>
    </message>
    <message>
        <source>Stroke hue</source>
        <translation>Strichfarbton</translation>
    </message>
    <message>
        <source>Stroke saturation</source>
        <translation>Strichsättigung</translation>
    </message>
    <message>
        <source>Stroke luminance</source>
        <translation>Strichhelligkeit</translation>
    </message>
    <message>
        <source>Deformation amount</source>
        <translation>Verformungsstärke</translation>
    </message>
    <message>
        <source>Deformation detail</source>
        <translation>Verformungsdetail</translation>
    </message>
    <message>
        <source>Deformation random</source>
        <translation>Verformungszufall</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>CTX:PresetsPentimorVideo</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstrakt</translation>
    </message>
    <message>
        <source>Crazy Colors</source>
        <translation>Verrückte Farben</translation>
    </message>
    <message>
        <source>Expanse</source>
        <translation>Weite</translation>
    </message>
    <message>
        <source>Extra Edges</source>
        <translation>Betonte Kanten</translation>
    </message>
    <message>
        <source>Fine Strokes</source>
        <translation>Feine Striche</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Frisch</translation>
    </message>
    <message>
        <source>Fuzzy</source>
        <translation>Unscharf</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Graceful</source>
        <translation>Anmutig</translation>
    </message>
    <message>
        <source>Heavy Strokes</source>
        <translation>Schwere Striche</translation>
    </message>
    <message>
        <source>Imagination</source>
        <translation>Fantasie</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>Landscape Broad</source>
        <translation>Landschaft weit</translation>
    </message>
    <message>
        <source>Landscape Intense</source>
        <translation>Landschaft intensiv</translation>
    </message>
    <message>
        <source>Landscape Light</source>
        <translation>Landschaft hell</translation>
    </message>
    <message>
        <source>Landscape Picture</source>
        <translation>Landschaftsbild</translation>
    </message>
    <message>
        <source>Landscape Simple</source>
        <translation>Landschaft schlicht</translation>
    </message>
    <message>
        <source>Oil Art</source>
        <translation>Ölkunst</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Leidenschaft</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotografisch</translation>
    </message>
    <message>
        <source>Portrait Classic</source>
        <translation>Porträt klassisch</translation>
    </message>
    <message>
        <source>Portrait Close Up</source>
        <translation>Porträt Nahaufnahme</translation>
    </message>
    <message>
        <source>Portrait Contrast</source>
        <translation>Porträt Kontrast</translation>
    </message>
    <message>
        <source>Portrait Details</source>
        <translation>Porträt Details</translation>
    </message>
    <message>
        <source>Portrait Dream</source>
        <translation>Porträt Traum</translation>
    </message>
    <message>
        <source>Portrait Juicy</source>
        <translation>Porträt saftig</translation>
    </message>
    <message>
        <source>Sense</source>
        <translation>Gespür</translation>
    </message>
    <message>
        <source>Small Brush</source>
        <translation>Kleiner Pinsel</translation>
    </message>
    <message>
        <source>Spicy</source>
        <translation>Würzig</translation>
    </message>
    <message>
        <source>Striking</source>
        <translation>Eindrucksvoll</translation>
    </message>
    <message>
        <source>Texture Oil</source>
        <translation>Öltextur</translation>
    </message>
    <message>
        <source>Total Oil</source>
        <translation>Ganz in Öl</translation>
    </message>
    <message>
        <source>Varied Strokes</source>
        <translation>Vielfältige Striche</translation>
    </message>
    <message>
        <source>Vivid Art</source>
        <translation>Lebendige Kunst</translation>
    </message>
    <message>
        <source>Wide Strokes</source>
        <translation>Breite Striche</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>ORVEL %1
Version %2</source>
        <translation>ORVEL %1
Version %2</translation>
    </message>
</context>
</TS>
