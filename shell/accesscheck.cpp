#include "accesscheck.h"

std::function<bool(const QString &, int)> AccessCheck::check;
