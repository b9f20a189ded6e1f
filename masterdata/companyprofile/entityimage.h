/*
 * Declares the named image entity, which holds a name and raw bytes, both exposed as the Qt
 * properties ImageName and ImageData.
 */
#ifndef ENTITYIMAGE_H
#define ENTITYIMAGE_H

#include "hyxentity.h"

#include <QByteArray>
#include <QString>

// A named picture stored as the raw bytes of its file.
class EntityImage : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString ImageName READ getImageName WRITE setImageName)
    Q_PROPERTY(QByteArray ImageData READ getImageData WRITE setImageData)

public:
    // Q_INVOKABLE makes the constructor callable through the meta-object system.
    Q_INVOKABLE explicit EntityImage(QObject *parent = nullptr);

    QString getImageName() const { return m_imageName; }
    void setImageName(const QString &name) { m_imageName = name; }
    QByteArray getImageData() const { return m_imageData; }
    void setImageData(const QByteArray &data) { m_imageData = data; }

private:
    QString m_imageName;
    QByteArray m_imageData;
};

#endif
