#ifndef DATAREPLY_H
#define DATAREPLY_H

#include "function/oss.h"

#include <QObject>

// One-shot reply of the object-storage client; see oss.
class DataReply : public QObject
{
    Q_OBJECT

public:
    explicit DataReply(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // Ends the operation at once: a request not sent yet is never sent,
    // one under way is cut off with its unsent bytes. finished then comes
    // as a failure (kind NoAnswer, oss::stoppedText()).
    void abort()
    {
        if (m_aborted)
            return;
        m_aborted = true;
        emit aborting();
    }
    bool aborted() const { return m_aborted; }

signals:
    void finished(NetworkData data);
    void aborting();

private:
    bool m_aborted = false;
};

#endif
