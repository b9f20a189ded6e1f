#ifndef HYXENTITYVALUE_H
#define HYXENTITYVALUE_H

#include <QObject>

// Base of the value objects that entities hold in properties (amounts of
// money); the mappers reach their parts through Qt properties by path.
class HYXEntityValue : public QObject
{
    Q_OBJECT

public:
    explicit HYXEntityValue(QObject *parent = nullptr);
};

#endif
