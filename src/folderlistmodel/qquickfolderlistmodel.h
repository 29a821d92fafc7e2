/*
 * Declares the QML-facing list model over one folder's entries. Each entry is a row whose fields
 * are read through the named roles. QML sets the filter, sort and visibility properties, and the
 * QQmlParserStatus hooks classBegin and componentComplete bracket that assignment. Almost all
 * state sits in the private object behind d, which is a friend so it can emit this model's
 * signals. Listings come back through the private slots tagged with a filterSet, which lets
 * results from outdated filters be told apart.
 */
#ifndef QQUICKFOLDERLISTMODEL_H
#define QQUICKFOLDERLISTMODEL_H

#include <QAbstractListModel>
#include <QObject>
#include <QQmlParserStatus>
#include <QScopedPointer>
#include <QStringList>
#include <QUrl>

// Only forward-declared here; a QList<FileProperty> carries one listing through the private slots
// below.
class FileProperty;
class QQuickFolderListModelPrivate;

// Folder list model for QML ("FolderListModel"): the entries of one folder,
// listed, ordered and watched by its own low-priority scanning thread, with
// the history-snapshot roles and a rename of entries.
class QQuickFolderListModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(QUrl rootFolder READ rootFolder WRITE setRootFolder)
    Q_PROPERTY(QUrl parentFolder READ parentFolder NOTIFY folderChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(SortField sortField READ sortField WRITE setSortField)
    Q_PROPERTY(bool sortReversed READ sortReversed WRITE setSortReversed)
    Q_PROPERTY(bool showFiles READ showFiles WRITE setShowFiles)
    Q_PROPERTY(bool showDirs READ showDirs WRITE setShowDirs)
    Q_PROPERTY(bool showDirsFirst READ showDirsFirst WRITE setShowDirsFirst)
    Q_PROPERTY(bool showDotAndDotDot READ showDotAndDotDot WRITE setShowDotAndDotDot)
    Q_PROPERTY(bool showHidden READ showHidden WRITE setShowHidden)
    Q_PROPERTY(bool showOnlyReadable READ showOnlyReadable WRITE setShowOnlyReadable)
    Q_PROPERTY(bool caseSensitive READ caseSensitive WRITE setCaseSensitive)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool sortCaseSensitive READ sortCaseSensitive WRITE setSortCaseSensitive)
    Q_PROPERTY(bool loaded READ loaded WRITE setLoaded NOTIFY loadedChanged)
    Q_PROPERTY(QStringList excludeFiles READ excludeFiles WRITE setExcludeFiles NOTIFY excludeFilesChanged)

public:
    // The roles start at Qt::UserRole + 1 so none collides with Qt's built-in roles. The rest
    // follow in order, so FilePathRole is UserRole + 2 and FileHistoryTimeRole is UserRole + 12.
    enum Roles {
        FileNameRole = Qt::UserRole + 1,
        FilePathRole,
        FileBaseNameRole,
        FileSuffixRole,
        FileSizeRole,
        FileLastModifiedRole,
        FileLastReadRole,
        FileIsDirRole,
        FileUrlRole,
        FileURLRole,
        FileHistoryNameRole,
        FileHistoryTimeRole,
    };
    // Q_ENUM lets QML name these values, as in sortField: FolderListModel.Time; Unsorted is 0.
    enum SortField { Unsorted, Name, Time, Size, Type };
    Q_ENUM(SortField)
    enum Status { Null, Ready, Loading };
    Q_ENUM(Status)

    explicit QQuickFolderListModel(QObject* parent = nullptr);
    // Declared out of line because QScopedPointer deletes the private object here, where
    // QQuickFolderListModelPrivate must be a complete type.
    ~QQuickFolderListModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void classBegin() override;
    void componentComplete() override;

    QUrl folder() const;
    void setFolder(const QUrl& folder);
    QUrl rootFolder() const;
    void setRootFolder(const QUrl& path);
    QUrl parentFolder() const;
    QStringList nameFilters() const;
    void setNameFilters(const QStringList& filters);
    SortField sortField() const;
    void setSortField(SortField field);
    bool sortReversed() const;
    void setSortReversed(bool rev);
    bool showFiles() const;
    void setShowFiles(bool on);
    bool showDirs() const;
    void setShowDirs(bool on);
    bool showDirsFirst() const;
    void setShowDirsFirst(bool on);
    bool showDotAndDotDot() const;
    void setShowDotAndDotDot(bool on);
    bool showHidden() const;
    void setShowHidden(bool on);
    bool showOnlyReadable() const;
    void setShowOnlyReadable(bool on);
    bool caseSensitive() const;
    void setCaseSensitive(bool on);
    // Rows under the default, invalid parent, i.e. the model's top level.
    int count() const { return rowCount(); }
    Status status() const;
    bool sortCaseSensitive() const;
    void setSortCaseSensitive(bool on);
    // Unlike the other properties, this one is kept in this class rather than in d.
    bool loaded() const { return m_loaded; }
    QStringList excludeFiles() const;

    // The new name comes first and the old one second, so callers must not swap them.
    Q_INVOKABLE void fileRename(const QString& newName, const QString& oldName);
    Q_INVOKABLE bool isFolder(int index) const;
    // The property is given by name as a string, and roleFromString is the private helper for such
    // names.
    Q_INVOKABLE QVariant get(int idx, const QString& property) const;
    Q_INVOKABLE int indexOf(const QUrl& file) const;

    // The two parts of a history snapshot's base name ("name---seconds").
    static QString formatHistoryName(const QString& text);
    static QString formatHistoryTime(const QString& text);

public slots:
    void setExcludeFiles(const QStringList& excludeFiles);
    void setLoaded(bool loaded);

signals:
    // Also the notify signal of parentFolder, so bindings on parentFolder re-read whenever the
    // folder changes.
    void folderChanged(const QUrl& folder);
    void rowCountChanged() const;
    // The notify signal of count; rowCountChanged is a separate signal and is not tied to the
    // property.
    void countChanged() const;
    void statusChanged();
    void excludeFilesChanged(const QStringList& excludeFiles);
    void loadedChanged(bool loaded);
    void nameFiltersChanged(const QStringList& nameFilters);

private slots:
    // Reports of listings made under other name filters than the ones set
    // last are dropped.
    void _q_directoryChanged(const QString& directory, const QList<FileProperty>& list, quint64 filterSet);
    void _q_directoryUpdated(const QString& directory, const QList<FileProperty>& list, int fromIndex, int toIndex, quint64 filterSet);
    void _q_sortFinished(const QList<FileProperty>& list, quint64 filterSet);
    void _q_statusChanged(QQuickFolderListModel::Status s);

private:
    int roleFromString(const QString& roleName) const;

    QScopedPointer<QQuickFolderListModelPrivate> d;
    // Starts false, so a model reports unloaded until setLoaded(true) is called.
    bool m_loaded = false;
    friend class QQuickFolderListModelPrivate;
};

#endif
