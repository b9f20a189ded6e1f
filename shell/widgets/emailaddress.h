#ifndef EMAILADDRESS_H
#define EMAILADDRESS_H

#include <QString>

// Whether the text is one e-mail address of the usual form: a local part, "@",
// and a domain of dot-separated labels ending in a top-level domain of at
// least two letters (".id", ".coffee", ".restaurant"). The forms use it for
// their e-mail fields.
bool isEmailAddress(const QString &text);

#endif
