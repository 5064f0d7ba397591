<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PentimorVideo</name>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Gradient level</source>
        <translation>Niveau de gradient</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Facteur</translation>
    </message>
    <message>
        <source>Tolerance stroke</source>
        <translation>Tolérance du trait</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finition</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Vivid stroke</source>
        <translation>Trait vif</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>Thickness stroke</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Length stroke</source>
        <translation>Longueur du trait</translation>
    </message>
    <message>
        <source>Min length stroke</source>
        <translation>Longueur min. du trait</translation>
    </message>
    <message>
        <source>Thickness hair</source>
        <translation>Épaisseur des poils</translation>
    </message>
    <message>
        <source>Density hair</source>
        <translation>Densité des poils</translation>
    </message>
    <message>
        <source>Spread stroke</source>
        <translation>Dispersion du trait</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstrait</translation>
    </message>
    <message>
        <source>Stroke hue</source>
        <translation>Teinte du trait</translation>
    </message>
    <message>
        <source>Stroke saturation</source>
        <translation>Saturation du trait</translation>
    </message>
    <message>
        <source>Stroke luminance</source>
        <translation>Luminance du trait</translation>
    </message>
    <message>
        <source>Deformation amount</source>
        <translation>Intensité de déformation</translation>
    </message>
    <message>
        <source>Deformation detail</source>
        <translation>Détail de déformation</translation>
    </message>
    <message>
        <source>Deformation random</source>
        <translation>Déformation aléatoire</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>CTX:PresetsPentimorVideo</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstrait</translation>
    </message>
    <message>
        <source>Crazy Colors</source>
        <translation>Couleurs folles</translation>
    </message>
    <message>
        <source>Expanse</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Extra Edges</source>
        <translation>Bords accentués</translation>
    </message>
    <message>
        <source>Fine Strokes</source>
        <translation>Traits fins</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Fuzzy</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Verre</translation>
    </message>
    <message>
        <source>Graceful</source>
        <translation>Gracieux</translation>
    </message>
    <message>
        <source>Heavy Strokes</source>
        <translation>Traits épais</translation>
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
        <translation>Paysage large</translation>
    </message>
    <message>
        <source>Landscape Intense</source>
        <translation>Paysage intense</translation>
    </message>
    <message>
        <source>Landscape Light</source>
        <translation>Paysage clair</translation>
    </message>
    <message>
        <source>Landscape Picture</source>
        <translation>Paysage tableau</translation>
    </message>
    <message>
        <source>Landscape Simple</source>
        <translation>Paysage simple</translation>
    </message>
    <message>
        <source>Oil Art</source>
        <translation>Art à l'huile</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Passion</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Photographique</translation>
    </message>
    <message>
        <source>Portrait Classic</source>
        <translation>Portrait classique</translation>
    </message>
    <message>
        <source>Portrait Close Up</source>
        <translation>Portrait en gros plan</translation>
    </message>
    <message>
        <source>Portrait Contrast</source>
        <translation>Portrait contrasté</translation>
    </message>
    <message>
        <source>Portrait Details</source>
        <translation>Portrait détaillé</translation>
    </message>
    <message>
        <source>Portrait Dream</source>
        <translation>Portrait rêveur</translation>
    </message>
    <message>
        <source>Portrait Juicy</source>
        <translation>Portrait juteux</translation>
    </message>
    <message>
        <source>Sense</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Small Brush</source>
        <translation>Petit pinceau</translation>
    </message>
    <message>
        <source>Spicy</source>
        <translation>Épicé</translation>
    </message>
    <message>
        <source>Striking</source>
        <translation>Saisissant</translation>
    </message>
    <message>
        <source>Texture Oil</source>
        <translation>Texture huile</translation>
    </message>
    <message>
        <source>Total Oil</source>
        <translation>Tout à l'huile</translation>
    </message>
    <message>
        <source>Varied Strokes</source>
        <translation>Traits variés</translation>
    </message>
    <message>
        <source>Vivid Art</source>
        <translation>Art vif</translation>
    </message>
    <message>
        <source>Wide Strokes</source>
        <translation>Traits larges</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>ORVEL %1
Version %2</source>
        <translation>ORVEL %1
Version %2</translation>
    </message>
</context>
</TS>
