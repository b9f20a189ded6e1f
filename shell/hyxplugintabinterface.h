#ifndef HYXPLUGINTABINTERFACE_H
#define HYXPLUGINTABINTERFACE_H

#include <QString>
#include <QtPlugin>

class QWidget;

// What the main program asks of a reports plug-in. Both sides compile from
// this one declaration, so the interface id below is all they need to agree.
class HYXPluginTabInterface
{
public:
    virtual ~HYXPluginTabInterface() { }
    // A new parentless widget for a report category, owned by the caller, or
    // null for an unknown key. Its window title names the category; its Close
    // button emits onclose(QWidget *tab) with the widget itself.
    virtual QWidget *createTab(const QString &key) = 0;
    // Stores one of the settings the main program hands over at binding.
    virtual void setValue(const QString &key, const QString &value) = 0;
};

#define HYXPluginTabInterface_iid "core.hyx.HYXPluginTabInterface"
Q_DECLARE_INTERFACE(HYXPluginTabInterface, HYXPluginTabInterface_iid)

#endif
