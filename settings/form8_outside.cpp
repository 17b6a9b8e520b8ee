// The settings window's actions that reach outside the program: file types, shortcuts, the
// update list and the computer's time zone.
#include "settings/form8.h"

void Form8::Command10_Click() {}

void Form8::Slider1_Scroll() {}

void Form8::Command5_Click() {}

void Form8::Command4_Click() {}

void Form8::Command6_Click() {}

void Form8::Command15_Click() {}

void Form8::Command16_Click() {}

void Form8::Check3_Click() {}
