#ifndef PLUGINMESSAGEBOX_H
#define PLUGINMESSAGEBOX_H

#include <QMessageBox>

class QString;

// The plug-in's one way to show a message box: modal, without a parent
// window, a single OK button. It links Qt only, so it cannot use the
// program's helper; tests answer it as the active modal widget.
namespace PluginMessageBox {
void show(QMessageBox::Icon icon, const QString &title, const QString &text);
}

#endif
