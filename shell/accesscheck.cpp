#include "accesscheck.h"

std::function<bool(const QString &, int)> AccessCheck::check;
std::function<bool(const QString &, int, HYXEntity *)> AccessCheck::checkRecord;
