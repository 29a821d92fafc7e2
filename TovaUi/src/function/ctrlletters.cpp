#include "ctrlletters.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

CtrlLetters::CtrlLetters(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

CtrlLetters::~CtrlLetters()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void CtrlLetters::setNamed(const QStringList& named)
{
    if (named == m_named)
        return;
    m_named = named;
    m_namedSet.clear();
    for (const QString& key : named)
        m_namedSet.insert(QKeySequence::fromString(key, QKeySequence::PortableText).toString(QKeySequence::PortableText));
    emit namedChanged();
}

bool CtrlLetters::isUnnamed(const QKeyEvent* event) const
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier);
    // With Ctrl, X reports a key of any layout by its Latin letter.
    const int key = event->key();
    if ((mods & ~Qt::ShiftModifier) != Qt::ControlModifier || key < Qt::Key_A || key > Qt::Key_Z)
        return false;
    return !m_namedSet.contains(QKeySequence(int(mods) | key).toString(QKeySequence::PortableText));
}

bool CtrlLetters::eventFilter(QObject*, QEvent* event)
{
    // Text that X's compose table made of a key pressed with Ctrl (the
    // lam-alef key of the Arabic layout) is no key any scheme names. It comes
    // ahead of the queued key events, so the keyboard itself is asked.
    const bool composed = event->type() == QEvent::InputMethod
                          && !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty()
                          && (QGuiApplication::queryKeyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == Qt::ControlModifier;
    if (!composed && (event->type() != QEvent::KeyPress || !isUnnamed(static_cast<QKeyEvent*>(event))))
        return false;
    event->accept();
    return true;
}
