/*
 * Helpers the sales work classes share for filing errors with the owning business logic under an
 * operation name. fileError and failWrite always return false; figuresPass returns true only with
 * no messages.
 */
#include "saleswork.h"

#include "documentwrite.h"

bool SalesWork::fileError(HYXDataMapper *mapper, const QString &operation)
{
    addError(operation, mapper->takeError());
    return false;
}

bool SalesWork::failWrite(DocumentWrite &write, HYXDataMapper *owner, const QString &text, const QString &operation)
{
    write.fail(text);
    return fileError(owner, operation);
}

bool SalesWork::figuresPass(const QStringList &errors, const QString &operation)
{
    for (const QString &message : errors)
        addError(operation, message);
    return errors.isEmpty();
}
