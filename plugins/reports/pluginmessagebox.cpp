/*
 * Shows one blocking message box with an OK button and no default button.
 */
#include "pluginmessagebox.h"

void PluginMessageBox::show(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("reportpackMessageBox"));
    box.setDefaultButton(static_cast<QPushButton *>(nullptr));
    box.exec();
}
