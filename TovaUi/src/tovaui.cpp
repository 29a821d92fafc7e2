/*
 * Registers the TovaUi QML module and exposes its shared objects to QML engines. registerModule
 * runs by itself when the application object is built: it registers two singletons, whose
 * providers return process-wide instances kept under C++ ownership, plus the creatable types and
 * window revisions. registerTypes must then be called once per engine to set root-context
 * properties and install the button-key event filter. Status bar requests become named dispatches
 * to the system dispatcher, each with a map of arguments.
 */
#include "tovaui.h"

#include "dialog/qiactionsheet.h"
#include "dialog/qiactivityindicator.h"
#include "dialog/qialertview.h"
#include "dialog/qiimagepicker.h"
#include "function/buttonkeys.h"
#include "function/function.h"
#include "function/keys.h"
#include "function/message.h"
#include "function/menuletters.h"
#include "function/ctrlletters.h"
#include "function/plainkeys.h"
#include "function/returnkey.h"
#include "function/accessiblestate.h"
#include "function/keyskeeper.h"
#include "function/pointerrest.h"
#include "function/popupcover.h"
#include "function/qidevice.h"
#include "function/qisystemdispatcher.h"
#include "function/t.h"
#include "textarea/lazytextdocument.h"
#include "textarea/markdownhighlighter.h"
#include "theme/lumotheme.h"
#include "theme/thememodel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>
#include <QVariantMap>
#include <QWindow>
#include <QtQml>

namespace {
// Shared by every registration below, all at version 0.1, so QML imports the module as TovaUi 0.1.
const char* const moduleUri = "TovaUi";

QObject* systemMessengerProvider(QQmlEngine* engine, QJSEngine* scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    QObject* dispatcher = QISystemDispatcher::instance();
    // The dispatcher belongs to the application object, not to the engine.
    QQmlEngine::setObjectOwnership(dispatcher, QQmlEngine::CppOwnership);
    return dispatcher;
}

// Returns the shared device after filling in its screen size, on the first use of the singleton in
// an engine.
QObject* deviceProvider(QQmlEngine* engine, QJSEngine* scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    QIDevice* device = QIDevice::instance();
    // Only the first screen is read, through its available geometry, which leaves out areas the
    // window system reserves. With no screen, the width and height keep whatever the instance
    // already held.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        const QRect available = screens.first()->availableGeometry();
        device->setScreenWidth(available.width());
        device->setScreenHeight(available.height());
    }
    // Without C++ ownership the engine could delete the shared instance when it is torn down, even
    // though other code still reaches it through instance().
    QQmlEngine::setObjectOwnership(device, QQmlEngine::CppOwnership);
    return device;
}
} // namespace

TovaUi::TovaUi(QObject* parent)
    : QObject(parent)
{
}

void TovaUi::registerModule()
{
    // Singleton providers run lazily, the first time QML reads the singleton, not at registration.
    qmlRegisterSingletonType<QISystemDispatcher>(moduleUri, 0, 1, "SystemMessenger", systemMessengerProvider);
    qmlRegisterSingletonType<QIDevice>(moduleUri, 0, 1, "QIDevice", deviceProvider);
    qmlRegisterType<QIAlertView>(moduleUri, 0, 1, "AlertView");
    qmlRegisterType<QIActionSheet>(moduleUri, 0, 1, "ActionSheet");
    qmlRegisterType<QIImagePicker>(moduleUri, 0, 1, "ImagePicker");
    qmlRegisterType<QIActivityIndicator>(moduleUri, 0, 1, "ActivityIndicator");
    qmlRegisterType<LazyTextDocument>(moduleUri, 0, 1, "LazyTextDocument");
    qmlRegisterType<MarkdownHighlighter>(moduleUri, 0, 1, "MarkdownHighlighter");
    qmlRegisterType<MenuLetters>(moduleUri, 0, 1, "MenuLetters");
    qmlRegisterType<CtrlLetters>(moduleUri, 0, 1, "CtrlLetters");
    qmlRegisterType<PlainKeys>(moduleUri, 0, 1, "PlainKeys");
    qmlRegisterType<ReturnKey>(moduleUri, 0, 1, "ReturnKey");
    qmlRegisterType<PointerRest>(moduleUri, 0, 1, "PointerRest");
    qmlRegisterType<AccessibleState>(moduleUri, 0, 1, "AccessibleState");
    qmlRegisterType<PopupCover>(moduleUri, 0, 1, "PopupCover");
    qmlRegisterType<KeysKeeper>(moduleUri, 0, 1, "KeysKeeper");
    // Library windows may use the revisioned window properties.
    qmlRegisterRevision<QQuickWindow, 1>(moduleUri, 0, 1);
    qmlRegisterRevision<QWindow, 1>(moduleUri, 0, 1);
}

void TovaUi::registerTypes(QQmlApplicationEngine* engine)
{
    // Context properties are visible to every component of this engine, so they must be set before
    // the QML that names them is loaded.
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("qmlKey"), this);
    // Each call makes its own theme object, so two engines do not share one.
    context->setContextProperty(QStringLiteral("g_theme"), new LumoTheme());
    // Registered here rather than in registerModule, so ThemeModel can only be used in QML once
    // registerTypes has run.
    qmlRegisterType<ThemeModel>(moduleUri, 0, 1, "ThemeModel");
    context->setContextProperty(QStringLiteral("functions"), function::instance());
    context->setContextProperty(QStringLiteral("message"), function::instance()->getMessage());
    // t::r is static, so the shared instance answers exactly like a new one.
    context->setContextProperty(QStringLiteral("t"), t::instance());
    context->setContextProperty(QStringLiteral("keys"), new keys());
    // The filter is parented to this object and sees events for every object in the application.
    QCoreApplication::instance()->installEventFilter(new ButtonKeys(this));
}

void TovaUi::setupWindow(QQuickWindow* window)
{
    Q_UNUSED(window)
}

void TovaUi::installSignal(QGuiApplication* app)
{
    app->installEventFilter(this);
}

void TovaUi::setStatusBarStyle(StatusBarStyle style)
{
    // The enum is passed as an int so that the variant map carries a plain number.
    QISystemDispatcher::instance()->dispatch(QStringLiteral("applicationSetStatusBarStyle"),
        { { QStringLiteral("style"), int(style) } });
}

void TovaUi::setStatusBarHidden(bool hidden, int animation)
{
    QISystemDispatcher::instance()->dispatch(QStringLiteral("applicationSetStatusBarHidden"),
        { { QStringLiteral("hidden"), hidden }, { QStringLiteral("animation"), animation } });
}

// Registers the module while the application object is being built, before
// any QML engine exists.
static void registerTovaUiModule()
{
    TovaUi::registerModule();
}
Q_COREAPP_STARTUP_FUNCTION(registerTovaUiModule)
