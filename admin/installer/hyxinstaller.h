#ifndef HYXINSTALLER_H
#define HYXINSTALLER_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class HYXDataMapper;
class HYXLogger;

// Brings a database to the tables and rows the program expects. Each layer of
// the application derives from it and contributes its tables, its seed rows
// and its modules' permissions. Runs as a worker: move it to a thread of its
// own, start process() there and follow onProgress. Every mapper call of the
// run goes through the connection of the calling thread.
class HYXInstaller : public QObject
{
    Q_OBJECT

public:
    explicit HYXInstaller(QObject *parent = nullptr);

    double getVersion() const { return m_version; }
    void setVersion(double version) { m_version = version; }
    int getMode() const { return m_mode; }
    // InstallMode::Fresh or InstallMode::Update.
    void setMode(int mode) { m_mode = mode; }
    // Lower bound of the migrations an update runs. An update sets it from
    // the version the database holds (installedVersion), so that only the
    // migrations of the versions after it run; 0 runs every migration up to
    // the program's version.
    double getFromVersion() const { return m_fromVersion; }
    void setFromVersion(double version) { m_fromVersion = version; }
    HYXLogger *getLogger() const { return m_logger; }
    void setLogger(HYXLogger *logger) { m_logger = logger; }
    QString getStatus() const { return m_status; }
    int getProgress() const { return m_progress; }

    // Whether each table's line goes out through onProgress (the default) or
    // only through tableInstalled, for a starter that shows the tables its
    // own way.
    void setTableLines(bool shown) { m_tableLines = shown; }
    // The text of the last report, at 100 %.
    void setDoneText(const QString &text) { m_doneText = text; }

    // Not owned: the mapper registries own the mappers.
    bool addMapper(HYXDataMapper *mapper);
    // Reports a step's name or failure at the current percentage.
    void setStatus(const QString &status);

    bool run();
    void installTables();

public Q_SLOTS:
    void process();

Q_SIGNALS:
    void onProgress(int perc, QString status);
    // One per table of the table step, before its line: its name, whether
    // it was created or updated, and why not.
    void tableInstalled(int perc, QString table, bool installed, QString failure);
    void finished();
    // The file beside the log in which the run kept the lines its
    // migrations reported, once it has written them there.
    void reportKept(QString file);
    // Belongs to the worker interface; the installer reports failures as
    // status texts instead.
    void error(QString err);

protected:
    virtual void addMappers();
    virtual void insertInitialData();
    virtual void registerPermissions();
    // The version the database was installed or last updated to; 0 when
    // it is not known, as in the base.
    virtual double installedVersion();

    void writeLog(const QString &text) const;
    // Whether a table of this run could not be created or migrated.
    bool hasTableErrors() const { return m_tableErrors > 0; }

private:
    void advance(int progress, const QString &status);
    void keepMigrationReport();
    bool installTable(HYXDataMapper *mapper, QString *failure);

    int m_mode = 0;
    double m_fromVersion = 0.0;
    double m_version = 0.0;
    QList<HYXDataMapper *> m_mappers;
    QString m_status;
    HYXLogger *m_logger = nullptr;
    int m_progress = 0;
    int m_tableErrors = 0;
    bool m_tableLines = true;
    QString m_doneText;
    // What the migrations changed for the person running the update to
    // check; shown before the last report.
    QStringList m_migrationReport;
};

#endif
