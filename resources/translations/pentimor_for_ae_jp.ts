<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>PentimorVideo</name>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>領域</translation>
    </message>
    <message>
        <source>Gradient level</source>
        <translation>グラデーションレベル</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>係数</translation>
    </message>
    <message>
        <source>Tolerance stroke</source>
        <translation>ストロークの許容値</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>仕上げ</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>レリーフ</translation>
    </message>
    <message>
        <source>Vivid stroke</source>
        <translation>鮮やかなストローク</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>ストローク</translation>
    </message>
    <message>
        <source>Thickness stroke</source>
        <translation>ストロークの太さ</translation>
    </message>
    <message>
        <source>Length stroke</source>
        <translation>ストロークの長さ</translation>
    </message>
    <message>
        <source>Min length stroke</source>
        <translation>ストロークの最小長</translation>
    </message>
    <message>
        <source>Thickness hair</source>
        <translation>毛の太さ</translation>
    </message>
    <message>
        <source>Density hair</source>
        <translation>毛の密度</translation>
    </message>
    <message>
        <source>Spread stroke</source>
        <translation>ストロークの広がり</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>抽象</translation>
    </message>
    <message>
        <source>Stroke hue</source>
        <translation>ストロークの色相</translation>
    </message>
    <message>
        <source>Stroke saturation</source>
        <translation>ストロークの彩度</translation>
    </message>
    <message>
        <source>Stroke luminance</source>
        <translation>ストロークの輝度</translation>
    </message>
    <message>
        <source>Deformation amount</source>
        <translation>変形の量</translation>
    </message>
    <message>
        <source>Deformation detail</source>
        <translation>変形の細かさ</translation>
    </message>
    <message>
        <source>Deformation random</source>
        <translation>変形のランダム値</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>CTX:PresetsPentimorVideo</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>抽象</translation>
    </message>
    <message>
        <source>Crazy Colors</source>
        <translation>クレイジーカラー</translation>
    </message>
    <message>
        <source>Expanse</source>
        <translation>広がり</translation>
    </message>
    <message>
        <source>Extra Edges</source>
        <translation>エッジ強調</translation>
    </message>
    <message>
        <source>Fine Strokes</source>
        <translation>細いストローク</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>フレッシュ</translation>
    </message>
    <message>
        <source>Fuzzy</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>ガラス</translation>
    </message>
    <message>
        <source>Graceful</source>
        <translation>優美</translation>
    </message>
    <message>
        <source>Heavy Strokes</source>
        <translation>太いストローク</translation>
    </message>
    <message>
        <source>Imagination</source>
        <translation>イマジネーション</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>強烈</translation>
    </message>
    <message>
        <source>Landscape Broad</source>
        <translation>風景（広角）</translation>
    </message>
    <message>
        <source>Landscape Intense</source>
        <translation>風景（強調）</translation>
    </message>
    <message>
        <source>Landscape Light</source>
        <translation>風景（明るい）</translation>
    </message>
    <message>
        <source>Landscape Picture</source>
        <translation>風景（絵画）</translation>
    </message>
    <message>
        <source>Landscape Simple</source>
        <translation>風景（シンプル）</translation>
    </message>
    <message>
        <source>Oil Art</source>
        <translation>油彩アート</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>情熱</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>写真風</translation>
    </message>
    <message>
        <source>Portrait Classic</source>
        <translation>肖像（クラシック）</translation>
    </message>
    <message>
        <source>Portrait Close Up</source>
        <translation>肖像（クローズアップ）</translation>
    </message>
    <message>
        <source>Portrait Contrast</source>
        <translation>肖像（コントラスト）</translation>
    </message>
    <message>
        <source>Portrait Details</source>
        <translation>肖像（ディテール）</translation>
    </message>
    <message>
        <source>Portrait Dream</source>
        <translation>肖像（ドリーム）</translation>
    </message>
    <message>
        <source>Portrait Juicy</source>
        <translation>肖像（ジューシー）</translation>
    </message>
    <message>
        <source>Sense</source>
        <translation>センス</translation>
    </message>
    <message>
        <source>Small Brush</source>
        <translation>小さな筆</translation>
    </message>
    <message>
        <source>Spicy</source>
        <translation>スパイシー</translation>
    </message>
    <message>
        <source>Striking</source>
        <translation>印象的</translation>
    </message>
    <message>
        <source>Texture Oil</source>
        <translation>油彩テクスチャ</translation>
    </message>
    <message>
        <source>Total Oil</source>
        <translation>トータルオイル</translation>
    </message>
    <message>
        <source>Varied Strokes</source>
        <translation>多彩なストローク</translation>
    </message>
    <message>
        <source>Vivid Art</source>
        <translation>鮮やかなアート</translation>
    </message>
    <message>
        <source>Wide Strokes</source>
        <translation>幅広いストローク</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>ORVEL %1
Version %2</source>
        <translation>ORVEL %1
バージョン %2</translation>
    </message>
</context>
</TS>
