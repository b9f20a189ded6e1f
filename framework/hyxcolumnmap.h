#ifndef HYXCOLUMNMAP_H
#define HYXCOLUMNMAP_H

#include <QObject>
#include <QString>
#include <QVariant>

// One column of a mapped table: its name, the entity property (or dotted path
// of properties) that holds its value, and its SQL type text.
class HYXColumnMap : public QObject
{
    Q_OBJECT

public:
    explicit HYXColumnMap(QObject *parent = nullptr);

    QString getColumnName() const { return m_columnName; }
    void setColumnName(const QString &name) { m_columnName = name; }
    QString getPropertyName() const { return m_propertyName; }
    void setPropertyName(const QString &name);
    QString getColumnType() const { return m_columnType; }
    // Also tells whether the column keeps text, and how much.
    void setColumnType(const QString &type);

    // The field the column keeps, as the user knows it ("The code"): the
    // untranslated text of a QT_TRANSLATE_NOOP("HYXColumnMap", ...), which
    // the messages show in the language of the moment.
    void setLabel(const char *label) { m_label = label; }
    bool hasLabel() const { return m_label != nullptr; }
    QString getLabel() const;
    // Whether the column keeps text (char, varchar or text).
    bool holdsText() const { return m_holdsText; }
    // Why the entity's value cannot be kept in the column (longer than it,
    // or holding a NUL), naming the field; empty when it can. Secret
    // columns keep the program's own digests and are not checked.
    QString textError(QObject *entity) const;

    // A secret column (a password digest) is masked in error texts and logs.
    bool isSecret() const { return m_secret; }
    void setSecret(bool secret) { m_secret = secret; }

    // The value to bind for this column, read from the entity through the
    // property path. Integer -9999 and unset references become SQL NULL.
    QVariant getValue(QObject *entity) const;

    // Writes a loaded value to the entity under the property name; a name the
    // class does not declare (such as a dotted path) becomes a dynamic
    // property of that name.
    void assign(QObject *entity, const QVariant &value);

private:
    QString m_columnName;
    QString m_propertyName;
    QByteArray m_propertyUtf8;
    QString m_columnType;
    const char *m_label = nullptr;
    bool m_holdsText = false;
    // TextChecks::Unlimited for text.
    int m_textLength = -1;
    bool m_secret = false;
    // Property lookup remembered for the last class loaded into.
    const QMetaObject *m_assignMeta = nullptr;
    int m_assignIndex = -1;
};

#endif
