<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>PentimorVideo</name>
    <message>
        <source>Preset</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>Gradient level</source>
        <translation>Livello gradiente</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Fattore</translation>
    </message>
    <message>
        <source>Tolerance stroke</source>
        <translation>Tolleranza pennellata</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Rifinitura</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>Vivid stroke</source>
        <translation>Pennellata vivace</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seme</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Pennellate</translation>
    </message>
    <message>
        <source>Thickness stroke</source>
        <translation>Spessore pennellata</translation>
    </message>
    <message>
        <source>Length stroke</source>
        <translation>Lunghezza pennellata</translation>
    </message>
    <message>
        <source>Min length stroke</source>
        <translation>Lunghezza min. pennellata</translation>
    </message>
    <message>
        <source>Thickness hair</source>
        <translation>Spessore setole</translation>
    </message>
    <message>
        <source>Density hair</source>
        <translation>Densità setole</translation>
    </message>
    <message>
        <source>Spread stroke</source>
        <translation>Dispersione pennellata</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Astratto</translation>
    </message>
    <message>
        <source>Stroke hue</source>
        <translation>Tonalità pennellata</translation>
    </message>
    <message>
        <source>Stroke saturation</source>
        <translation>Saturazione pennellata</translation>
    </message>
    <message>
        <source>Stroke luminance</source>
        <translation>Luminanza pennellata</translation>
    </message>
    <message>
        <source>Deformation amount</source>
        <translation>Intensità deformazione</translation>
    </message>
    <message>
        <source>Deformation detail</source>
        <translation>Dettaglio deformazione</translation>
    </message>
    <message>
        <source>Deformation random</source>
        <translation>Deformazione casuale</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>CTX:PresetsPentimorVideo</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Astratto</translation>
    </message>
    <message>
        <source>Crazy Colors</source>
        <translation>Colori pazzi</translation>
    </message>
    <message>
        <source>Expanse</source>
        <translation>Distesa</translation>
    </message>
    <message>
        <source>Extra Edges</source>
        <translation>Bordi marcati</translation>
    </message>
    <message>
        <source>Fine Strokes</source>
        <translation>Pennellate fini</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Fresco</translation>
    </message>
    <message>
        <source>Fuzzy</source>
        <translation>Sfocato</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Vetro</translation>
    </message>
    <message>
        <source>Graceful</source>
        <translation>Aggraziato</translation>
    </message>
    <message>
        <source>Heavy Strokes</source>
        <translation>Pennellate pesanti</translation>
    </message>
    <message>
        <source>Imagination</source>
        <translation>Immaginazione</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>Landscape Broad</source>
        <translation>Paesaggio ampio</translation>
    </message>
    <message>
        <source>Landscape Intense</source>
        <translation>Paesaggio intenso</translation>
    </message>
    <message>
        <source>Landscape Light</source>
        <translation>Paesaggio chiaro</translation>
    </message>
    <message>
        <source>Landscape Picture</source>
        <translation>Paesaggio pittorico</translation>
    </message>
    <message>
        <source>Landscape Simple</source>
        <translation>Paesaggio semplice</translation>
    </message>
    <message>
        <source>Oil Art</source>
        <translation>Arte a olio</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Passione</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotografico</translation>
    </message>
    <message>
        <source>Portrait Classic</source>
        <translation>Ritratto classico</translation>
    </message>
    <message>
        <source>Portrait Close Up</source>
        <translation>Ritratto in primo piano</translation>
    </message>
    <message>
        <source>Portrait Contrast</source>
        <translation>Ritratto contrastato</translation>
    </message>
    <message>
        <source>Portrait Details</source>
        <translation>Ritratto dettagliato</translation>
    </message>
    <message>
        <source>Portrait Dream</source>
        <translation>Ritratto sognante</translation>
    </message>
    <message>
        <source>Portrait Juicy</source>
        <translation>Ritratto succoso</translation>
    </message>
    <message>
        <source>Sense</source>
        <translation>Senso</translation>
    </message>
    <message>
        <source>Small Brush</source>
        <translation>Pennello piccolo</translation>
    </message>
    <message>
        <source>Spicy</source>
        <translation>Speziato</translation>
    </message>
    <message>
        <source>Striking</source>
        <translation>Sorprendente</translation>
    </message>
    <message>
        <source>Texture Oil</source>
        <translation>Texture a olio</translation>
    </message>
    <message>
        <source>Total Oil</source>
        <translation>Tutto olio</translation>
    </message>
    <message>
        <source>Varied Strokes</source>
        <translation>Pennellate varie</translation>
    </message>
    <message>
        <source>Vivid Art</source>
        <translation>Arte vivace</translation>
    </message>
    <message>
        <source>Wide Strokes</source>
        <translation>Pennellate larghe</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>ORVEL %1
Version %2</source>
        <translation>ORVEL %1
Versione %2</translation>
    </message>
</context>
</TS>
