; Шкура atlasdesk: графит
[Skin]
Name=Графит

[Caption]
Height=25
ActiveFrom=#26292E
ActiveTo=#4A5058
InactiveFrom=#6A6D72
InactiveTo=#8C9095
TextColor=#F2F2F2
InactiveTextColor=#C8C8C8
TextShadow=#000000
Gloss=14
FontName=Tahoma
FontSize=8
FontBold=1
TextCentered=0

[Buttons]
Width=21
Height=17
Spacing=1
Margin=4
Round=0
Face=#3A3E44
Hover=#585E66
Pressed=#1E2024
CloseFace=#A8322A
Glyph=#E8E8E8
Light=#5E646C
Shadow=#121315

[Border]
Width=5
Color=#3A3E44
Light=#60666E
Dark=#16181B
