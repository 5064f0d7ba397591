<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PentimorVideo</name>
    <message>
        <source>Preset</source>
        <translation>Ajuste preestablecido</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Gradient level</source>
        <translation>Nivel de gradiente</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Tolerance stroke</source>
        <translation>Tolerancia del trazo</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Acabado</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Vivid stroke</source>
        <translation>Trazo vivo</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Trazos</translation>
    </message>
    <message>
        <source>Thickness stroke</source>
        <translation>Grosor del trazo</translation>
    </message>
    <message>
        <source>Length stroke</source>
        <translation>Longitud del trazo</translation>
    </message>
    <message>
        <source>Min length stroke</source>
        <translation>Longitud mín. del trazo</translation>
    </message>
    <message>
        <source>Thickness hair</source>
        <translation>Grosor del pelo</translation>
    </message>
    <message>
        <source>Density hair</source>
        <translation>Densidad del pelo</translation>
    </message>
    <message>
        <source>Spread stroke</source>
        <translation>Dispersión del trazo</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstracto</translation>
    </message>
    <message>
        <source>Stroke hue</source>
        <translation>Tono del trazo</translation>
    </message>
    <message>
        <source>Stroke saturation</source>
        <translation>Saturación del trazo</translation>
    </message>
    <message>
        <source>Stroke luminance</source>
        <translation>Luminancia del trazo</translation>
    </message>
    <message>
        <source>Deformation amount</source>
        <translation>Cantidad de deformación</translation>
    </message>
    <message>
        <source>Deformation detail</source>
        <translation>Detalle de deformación</translation>
    </message>
    <message>
        <source>Deformation random</source>
        <translation>Deformación aleatoria</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>CTX:PresetsPentimorVideo</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstracto</translation>
    </message>
    <message>
        <source>Crazy Colors</source>
        <translation>Colores locos</translation>
    </message>
    <message>
        <source>Expanse</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Extra Edges</source>
        <translation>Bordes marcados</translation>
    </message>
    <message>
        <source>Fine Strokes</source>
        <translation>Trazos finos</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Fresco</translation>
    </message>
    <message>
        <source>Fuzzy</source>
        <translation>Difuso</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Graceful</source>
        <translation>Elegante</translation>
    </message>
    <message>
        <source>Heavy Strokes</source>
        <translation>Trazos gruesos</translation>
    </message>
    <message>
        <source>Imagination</source>
        <translation>Imaginación</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>Landscape Broad</source>
        <translation>Paisaje amplio</translation>
    </message>
    <message>
        <source>Landscape Intense</source>
        <translation>Paisaje intenso</translation>
    </message>
    <message>
        <source>Landscape Light</source>
        <translation>Paisaje claro</translation>
    </message>
    <message>
        <source>Landscape Picture</source>
        <translation>Paisaje pictórico</translation>
    </message>
    <message>
        <source>Landscape Simple</source>
        <translation>Paisaje sencillo</translation>
    </message>
    <message>
        <source>Oil Art</source>
        <translation>Arte al óleo</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Pasión</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotográfico</translation>
    </message>
    <message>
        <source>Portrait Classic</source>
        <translation>Retrato clásico</translation>
    </message>
    <message>
        <source>Portrait Close Up</source>
        <translation>Retrato en primer plano</translation>
    </message>
    <message>
        <source>Portrait Contrast</source>
        <translation>Retrato contrastado</translation>
    </message>
    <message>
        <source>Portrait Details</source>
        <translation>Retrato detallado</translation>
    </message>
    <message>
        <source>Portrait Dream</source>
        <translation>Retrato de ensueño</translation>
    </message>
    <message>
        <source>Portrait Juicy</source>
        <translation>Retrato jugoso</translation>
    </message>
    <message>
        <source>Sense</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Small Brush</source>
        <translation>Pincel pequeño</translation>
    </message>
    <message>
        <source>Spicy</source>
        <translation>Picante</translation>
    </message>
    <message>
        <source>Striking</source>
        <translation>Llamativo</translation>
    </message>
    <message>
        <source>Texture Oil</source>
        <translation>Textura de óleo</translation>
    </message>
    <message>
        <source>Total Oil</source>
        <translation>Óleo total</translation>
    </message>
    <message>
        <source>Varied Strokes</source>
        <translation>Trazos variados</translation>
    </message>
    <message>
        <source>Vivid Art</source>
        <translation>Arte vivo</translation>
    </message>
    <message>
        <source>Wide Strokes</source>
        <translation>Trazos anchos</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>ORVEL %1
Version %2</source>
        <translation>ORVEL %1
Versión %2</translation>
    </message>
</context>
</TS>
