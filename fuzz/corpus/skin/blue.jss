; Ўкура atlasdesk: син€€
[Skin]
Name=—иний

[Caption]
Height=27
ActiveFrom=#1A4A96
ActiveTo=#5E96DC
InactiveFrom=#7C8797
InactiveTo=#B4BCC8
TextColor=#FFFFFF
InactiveTextColor=#E6E9EE
TextShadow=#0C2450
Gloss=32
FontName=Tahoma
FontSize=8
FontBold=1
TextCentered=0

[Buttons]
Width=19
Height=17
Spacing=2
Margin=4
Round=1
Face=#6F9FDE
Hover=#92B9EC
Pressed=#3F6FB4
CloseFace=#C8483A
Glyph=#FFFFFF
Light=#D6E4F7
Shadow=#143C7C

[Border]
Width=7
Color=#3D6DB5
Light=#8DB1E6
Dark=#143C7C
