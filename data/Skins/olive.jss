; Ўкура atlasdesk: олива
[Skin]
Name=ќлива

[Caption]
Height=26
ActiveFrom=#4E6428
ActiveTo=#A4B868
InactiveFrom=#8A8E7E
InactiveTo=#C2C5B6
TextColor=#FFFFFF
InactiveTextColor=#F0F0E6
TextShadow=#2A3612
Gloss=22
FontName=Tahoma
FontSize=8
FontBold=1
TextCentered=0

[Buttons]
Width=18
Height=16
Spacing=2
Margin=5
Round=1
Face=#E8E4D0
Hover=#F6F3E4
Pressed=#C8C2A6
CloseFace=#D8D2B4
Glyph=#3C4A1E
Light=#FFFFFF
Shadow=#5C6A36

[Border]
Width=6
Color=#7C9048
Light=#B4C680
Dark=#3E5018
