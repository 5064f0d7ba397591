<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>PentimorVideo</name>
    <message>
        <source>Preset</source>
        <translation>Пресет</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Gradient level</source>
        <translation>Уровень градиента</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Tolerance stroke</source>
        <translation>Допуск мазка</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Доработка</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Рельеф</translation>
    </message>
    <message>
        <source>Vivid stroke</source>
        <translation>Яркий мазок</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Зерно</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Мазки</translation>
    </message>
    <message>
        <source>Thickness stroke</source>
        <translation>Толщина мазка</translation>
    </message>
    <message>
        <source>Length stroke</source>
        <translation>Длина мазка</translation>
    </message>
    <message>
        <source>Min length stroke</source>
        <translation>Мин. длина мазка</translation>
    </message>
    <message>
        <source>Thickness hair</source>
        <translation>Толщина ворса</translation>
    </message>
    <message>
        <source>Density hair</source>
        <translation>Плотность ворса</translation>
    </message>
    <message>
        <source>Spread stroke</source>
        <translation>Разброс мазков</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Абстракция</translation>
    </message>
    <message>
        <source>Stroke hue</source>
        <translation>Оттенок мазка</translation>
    </message>
    <message>
        <source>Stroke saturation</source>
        <translation>Насыщенность мазка</translation>
    </message>
    <message>
        <source>Stroke luminance</source>
        <translation>Яркость мазка</translation>
    </message>
    <message>
        <source>Deformation amount</source>
        <translation>Сила деформации</translation>
    </message>
    <message>
        <source>Deformation detail</source>
        <translation>Детализация деформации</translation>
    </message>
    <message>
        <source>Deformation random</source>
        <translation>Случайность деформации</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
</context>
<context>
    <name>CTX:PresetsPentimorVideo</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Абстракция</translation>
    </message>
    <message>
        <source>Crazy Colors</source>
        <translation>Безумные цвета</translation>
    </message>
    <message>
        <source>Expanse</source>
        <translation>Простор</translation>
    </message>
    <message>
        <source>Extra Edges</source>
        <translation>Чёткие края</translation>
    </message>
    <message>
        <source>Fine Strokes</source>
        <translation>Тонкие мазки</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Свежесть</translation>
    </message>
    <message>
        <source>Fuzzy</source>
        <translation>Размытость</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Стекло</translation>
    </message>
    <message>
        <source>Graceful</source>
        <translation>Изящество</translation>
    </message>
    <message>
        <source>Heavy Strokes</source>
        <translation>Тяжёлые мазки</translation>
    </message>
    <message>
        <source>Imagination</source>
        <translation>Воображение</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Landscape Broad</source>
        <translation>Пейзаж широкий</translation>
    </message>
    <message>
        <source>Landscape Intense</source>
        <translation>Пейзаж насыщенный</translation>
    </message>
    <message>
        <source>Landscape Light</source>
        <translation>Пейзаж светлый</translation>
    </message>
    <message>
        <source>Landscape Picture</source>
        <translation>Пейзаж-картина</translation>
    </message>
    <message>
        <source>Landscape Simple</source>
        <translation>Пейзаж простой</translation>
    </message>
    <message>
        <source>Oil Art</source>
        <translation>Масляная живопись</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Страсть</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Фотографичность</translation>
    </message>
    <message>
        <source>Portrait Classic</source>
        <translation>Портрет классический</translation>
    </message>
    <message>
        <source>Portrait Close Up</source>
        <translation>Портрет крупным планом</translation>
    </message>
    <message>
        <source>Portrait Contrast</source>
        <translation>Портрет контрастный</translation>
    </message>
    <message>
        <source>Portrait Details</source>
        <translation>Портрет детальный</translation>
    </message>
    <message>
        <source>Portrait Dream</source>
        <translation>Портрет мечтательный</translation>
    </message>
    <message>
        <source>Portrait Juicy</source>
        <translation>Портрет сочный</translation>
    </message>
    <message>
        <source>Sense</source>
        <translation>Чувство</translation>
    </message>
    <message>
        <source>Small Brush</source>
        <translation>Маленькая кисть</translation>
    </message>
    <message>
        <source>Spicy</source>
        <translation>Пикантность</translation>
    </message>
    <message>
        <source>Striking</source>
        <translation>Выразительность</translation>
    </message>
    <message>
        <source>Texture Oil</source>
        <translation>Масляная текстура</translation>
    </message>
    <message>
        <source>Total Oil</source>
        <translation>Всё маслом</translation>
    </message>
    <message>
        <source>Varied Strokes</source>
        <translation>Разные мазки</translation>
    </message>
    <message>
        <source>Vivid Art</source>
        <translation>Яркое искусство</translation>
    </message>
    <message>
        <source>Wide Strokes</source>
        <translation>Широкие мазки</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>ORVEL %1
Version %2</source>
        <translation>ORVEL %1
Версия %2</translation>
    </message>
</context>
</TS>
