/*
 * Holds the gallery's scene registry and the helpers a scene's setup uses to drive the window.
 * Each static SceneList appends its scenes to one shared vector, and all returns that vector.
 * Stage::scan scripts a module's items and ending in the fixture, starts the store's scan, and
 * runs the event loop until the scan has ended. For photo items it first imports generated
 * pictures into the fixture's photo library.
 */
#include "Gallery.h"

#include "PhotoLibrary.h"
#include "ScanStore.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <QEventLoop>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace tovlin::ui::gallery {

namespace {

// Pictures for the photo items, in the fixture's library, so the thumbnails and the
// preview show what they show a user: each a gradient of its own hue.
void importSamplePictures(fixture::FixtureWorld& world, QList<CleanupItem>& items)
{
    PhotoLibrary& library = world.photoLibrary();
    if (!QDir(library.libraryPath()).exists())
        PhotoLibrary::create(library.libraryPath());
    library.setAuthorization(PhotoAuthorizationStatus::authorized);  // what a scan with results implies
    QTemporaryDir scratch;
    for (int i = 0; i < items.size(); ++i) {
        QImage picture(480, 360, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 480, 360);
        // Hues step by 47 degrees, so item 0 runs from hue 0 to 60 and item 1 from 47 to 107. The
        // modulo keeps every hue within 0 to 359.
        gradient.setColorAt(0, QColor::fromHsv((i * 47) % 360, 140, 235));
        gradient.setColorAt(1, QColor::fromHsv((i * 47 + 60) % 360, 200, 120));
        painter.fillRect(picture.rect(), gradient);
        painter.end();
        // File names count up from IMG_4000, and each item's display name uses the same number
        // with a HEIC extension.
        const QString file = scratch.filePath(QStringLiteral("IMG_%1.png").arg(4000 + i));
        picture.save(file);
        PhotoLibrary::NewAsset asset;
        asset.pixelWidth = picture.width();
        asset.pixelHeight = picture.height();
        asset.files = {{PhotoResourceType::photo, file}};
        items[i].path = photoAssetURL(library.importAsset(asset));
        items[i].displayName = QStringLiteral("IMG_%1.HEIC").arg(4000 + i);
    }
}

std::vector<Scene>& registry()
{
    // A function-local static is built on first use, so SceneList objects in other files can
    // register during static initialisation in any order.
    static std::vector<Scene> scenes;
    return scenes;
}
}  // namespace

SceneList::SceneList(std::vector<Scene> scenes)
{
    for (Scene& scene : scenes)
        registry().push_back(std::move(scene));
}

const std::vector<Scene>& SceneList::all() { return registry(); }

QObject* Stage::find(const QString& name) const
{
    if (window.objectName() == name)
        return &window;
    return window.findChild<QObject*>(name);
}

void Stage::open(const QString& name) const
{
    if (QObject* popup = find(name))
        QMetaObject::invokeMethod(popup, "open");
    // The settle runs even when no object has that name.
    settle(300);
}

void Stage::settle(int ms) const
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Stage::scan(ModuleID module, int count, fixture::ScriptedModule::Ending ending) const
{
    fixture::ScriptedModule& scripted = world.module(module);
    scripted.items = fixture::sampleItems(module, world.home(), count);
    if (module == ModuleID::photoLibrary)
        importSamplePictures(world, scripted.items);
    scripted.ending = ending;
    world.scanStore().startScan(module);
    if (ending == fixture::ScriptedModule::Ending::hold) {
        // A holding scan never reaches results, so this polls the item count every 10 ms and stops
        // after 200 tries, about two seconds.
        for (int i = 0; i < 200 && world.scanStore().itemCount() < count; ++i)
            settle(10);
    } else {
        world.waitForScanState(int(ScanState::Kind::results));
    }
    settle();
}

}  // namespace tovlin::ui::gallery
