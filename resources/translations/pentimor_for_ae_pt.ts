<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>PentimorVideo</name>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Gradient level</source>
        <translation>Nível de gradiente</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Fator</translation>
    </message>
    <message>
        <source>Tolerance stroke</source>
        <translation>Tolerância do traço</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Acabamento</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relevo</translation>
    </message>
    <message>
        <source>Vivid stroke</source>
        <translation>Traço vívido</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Traços</translation>
    </message>
    <message>
        <source>Thickness stroke</source>
        <translation>Espessura do traço</translation>
    </message>
    <message>
        <source>Length stroke</source>
        <translation>Comprimento do traço</translation>
    </message>
    <message>
        <source>Min length stroke</source>
        <translation>Comprimento mín. do traço</translation>
    </message>
    <message>
        <source>Thickness hair</source>
        <translation>Espessura das cerdas</translation>
    </message>
    <message>
        <source>Density hair</source>
        <translation>Densidade das cerdas</translation>
    </message>
    <message>
        <source>Spread stroke</source>
        <translation>Dispersão do traço</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstrato</translation>
    </message>
    <message>
        <source>Stroke hue</source>
        <translation>Matiz do traço</translation>
    </message>
    <message>
        <source>Stroke saturation</source>
        <translation>Saturação do traço</translation>
    </message>
    <message>
        <source>Stroke luminance</source>
        <translation>Luminância do traço</translation>
    </message>
    <message>
        <source>Deformation amount</source>
        <translation>Intensidade da deformação</translation>
    </message>
    <message>
        <source>Deformation detail</source>
        <translation>Detalhe da deformação</translation>
    </message>
    <message>
        <source>Deformation random</source>
        <translation>Deformação aleatória</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstrato</translation>
    </message>
    <message>
        <source>Crazy Colors</source>
        <translation>Cores malucas</translation>
    </message>
    <message>
        <source>Expanse</source>
        <translation>Amplidão</translation>
    </message>
    <message>
        <source>Extra Edges</source>
        <translation>Bordas marcadas</translation>
    </message>
    <message>
        <source>Fine Strokes</source>
        <translation>Traços finos</translation>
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
        <translation>Vidro</translation>
    </message>
    <message>
        <source>Graceful</source>
        <translation>Gracioso</translation>
    </message>
    <message>
        <source>Heavy Strokes</source>
        <translation>Traços pesados</translation>
    </message>
    <message>
        <source>Imagination</source>
        <translation>Imaginação</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>Landscape Broad</source>
        <translation>Paisagem ampla</translation>
    </message>
    <message>
        <source>Landscape Intense</source>
        <translation>Paisagem intensa</translation>
    </message>
    <message>
        <source>Landscape Light</source>
        <translation>Paisagem clara</translation>
    </message>
    <message>
        <source>Landscape Picture</source>
        <translation>Paisagem pictórica</translation>
    </message>
    <message>
        <source>Landscape Simple</source>
        <translation>Paisagem simples</translation>
    </message>
    <message>
        <source>Oil Art</source>
        <translation>Arte a óleo</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Paixão</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotográfico</translation>
    </message>
    <message>
        <source>Portrait Classic</source>
        <translation>Retrato clássico</translation>
    </message>
    <message>
        <source>Portrait Close Up</source>
        <translation>Retrato em grande plano</translation>
    </message>
    <message>
        <source>Portrait Contrast</source>
        <translation>Retrato contrastado</translation>
    </message>
    <message>
        <source>Portrait Details</source>
        <translation>Retrato detalhado</translation>
    </message>
    <message>
        <source>Portrait Dream</source>
        <translation>Retrato sonhador</translation>
    </message>
    <message>
        <source>Portrait Juicy</source>
        <translation>Retrato suculento</translation>
    </message>
    <message>
        <source>Sense</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Small Brush</source>
        <translation>Pincel pequeno</translation>
    </message>
    <message>
        <source>Spicy</source>
        <translation>Picante</translation>
    </message>
    <message>
        <source>Striking</source>
        <translation>Marcante</translation>
    </message>
    <message>
        <source>Texture Oil</source>
        <translation>Textura a óleo</translation>
    </message>
    <message>
        <source>Total Oil</source>
        <translation>Óleo total</translation>
    </message>
    <message>
        <source>Varied Strokes</source>
        <translation>Traços variados</translation>
    </message>
    <message>
        <source>Vivid Art</source>
        <translation>Arte vívida</translation>
    </message>
    <message>
        <source>Wide Strokes</source>
        <translation>Traços largos</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Sobre %1</translation>
    </message>
    <message>
        <source>ORVEL %1
Version %2</source>
        <translation>ORVEL %1
Versão %2</translation>
    </message>
</context>
</TS>
