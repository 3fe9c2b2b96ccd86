#pragma once

class QWidget;

// Switches every input control inside a container between usable and locked. A plain line edit
// only becomes read-only, so its text can still be selected and copied; labels, panels and the
// like are left alone.
void HabilitaControles(QWidget* container, bool habilita);
