#ifndef DIALOGSELECTITEMLINE_H
#define DIALOGSELECTITEMLINE_H

#include "dialogitemline.h"
#include "entitymakanditempatdetail.h"

// The pickers of a dine-in order line.
using DialogSelectItemLine = DialogItemLineOf<EntityMakanDitempatDetail>;

#endif
