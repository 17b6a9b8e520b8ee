; Ўкура atlasdesk: классика
[Skin]
Name= лассика

[Caption]
Height=27
ActiveFrom=#0A246A
ActiveTo=#A6CAF0
InactiveFrom=#808080
InactiveTo=#C0C0C0
TextColor=#FFFFFF
InactiveTextColor=#D4D0C8
Gloss=0
FontName=Tahoma
FontSize=8
FontBold=1
TextCentered=0

[Buttons]
Width=17
Height=15
Spacing=2
Margin=5
Round=0
Face=#D4D0C8
Hover=#E4E1DA
Pressed=#BDB9B0
Glyph=#000000
Light=#FFFFFF
Shadow=#404040

[Border]
Width=7
Color=#D4D0C8
Light=#FFFFFF
Dark=#404040
