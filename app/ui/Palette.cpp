/*
 * Gives QML one Theme object per engine. Its fixed colours are constants, and its surface and text
 * colours are read from the application palette on every call. The object filters the
 * application's events: on a palette change, update re-derives whether the desktop is dark and
 * emits changed, and QML then re-reads every property tied to that signal. The blended colours use
 * mix between window, text and brand, so they move with the palette.
 */
#include "Palette.h"

#include "ModuleID.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

#include <array>

namespace tovlin::ui {

namespace {

struct ModuleColour {
    ModuleID id;
    float r, g, b;
};

// Built once; looked up for every row of the results list.
constexpr std::array<ModuleColour, 10> moduleColours = {{
    {ModuleID::junk, 0.23f, 0.51f, 0.96f},
    {ModuleID::duplicates, 0.55f, 0.36f, 0.96f},
    {ModuleID::appUninstaller, 0.93f, 0.29f, 0.60f},
    {ModuleID::photoLibrary, 0.96f, 0.62f, 0.04f},
    {ModuleID::mail, 0.02f, 0.71f, 0.84f},
    {ModuleID::dmg, 0.97f, 0.47f, 0.10f},
    {ModuleID::trash, 0.94f, 0.27f, 0.27f},
    {ModuleID::devCache, 0.52f, 0.80f, 0.09f},
    {ModuleID::screenshots, 0.65f, 0.55f, 0.98f},
    {ModuleID::browserCache, 0.10f, 0.68f, 0.90f},
}};

// Blends each channel linearly: t = 0 gives a and t = 1 gives b. For example, red 0.2 to 0.8 at t
// = 0.5 gives 0.5. Alpha is not blended, so the result is opaque.
QColor mix(const QColor& a, const QColor& b, float t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QPalette desktop() { return QGuiApplication::palette(); }

}  // namespace

Palette::Palette(QObject* parent)
    : QObject(parent)
{
    // Sets m_dark before any binding can read isDark.
    update();
    // Without an application object, no filter is installed and later palette changes go unseen.
    if (qApp)
        qApp->installEventFilter(this);
}

Palette* Palette::create(QQmlEngine* engine, QJSEngine*)
{
    // One per engine, owned by it.
    return new Palette(engine);
}

QColor Palette::moduleColor(int moduleID)
{
    // Linear scan of the table by id; an ID not in it, such as -1, falls back to brand.
    for (const ModuleColour& c : moduleColours) {
        if (int(c.id) == moduleID)
            return QColor::fromRgbF(c.r, c.g, c.b);
    }
    return brand();
}

QColor Palette::chipColor(int style) const
{
    // An int outside the three ChipStyle values matches no case and falls through to accent.
    switch (ChipStyle(style)) {
    case ChipStyle::success: return success();
    case ChipStyle::caution: return caution();
    case ChipStyle::info: return accent();
    }
    return accent();
}

bool Palette::eventFilter(QObject* watched, QEvent* event)
{
    // Only a palette change on the application object triggers update; every event still goes on
    // to the base filter, so none is swallowed.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        update();
    return QObject::eventFilter(watched, event);
}

void Palette::update()
{
    // Dark when the window colour's lightness is below 128 of 255; for example, a window of gray
    // 0x30 (lightness 48) counts as dark.
    m_dark = desktop().color(QPalette::Window).lightness() < 128;
    // Emitted even when m_dark is unchanged, because the desktop's other colours may have changed.
    Q_EMIT changed();
}

// The platform's green and red, a little brighter on dark surfaces so they keep their contrast.
QColor Palette::granted() const { return m_dark ? QColor(0x30, 0xd1, 0x58) : QColor(0x1e, 0x9e, 0x3e); }
QColor Palette::missing() const { return m_dark ? QColor(0xff, 0x45, 0x3a) : QColor(0xd7, 0x26, 0x1e); }
QColor Palette::accent() const { return desktop().color(QPalette::Highlight); }
QColor Palette::window() const { return desktop().color(QPalette::Window); }
QColor Palette::sidebar() const { return mix(window(), text(), m_dark ? 0.04f : 0.035f); }
QColor Palette::card() const { return desktop().color(QPalette::Base); }
QColor Palette::text() const { return desktop().color(QPalette::WindowText); }
// Goes 62 % of the way from window to text; a white window with black text gives a gray of about
// 0.38.
QColor Palette::secondaryText() const { return mix(window(), text(), 0.62f); }
QColor Palette::separator() const { return mix(window(), text(), 0.15f); }
QColor Palette::hover() const { return mix(window(), text(), 0.08f); }
// Tints toward brand more strongly on dark surfaces (35 %) than on light ones (18 %).
QColor Palette::selection() const { return mix(window(), brand(), m_dark ? 0.35f : 0.18f); }
QColor Palette::button() const { return desktop().color(QPalette::Button); }
QColor Palette::buttonText() const { return desktop().color(QPalette::ButtonText); }
QColor Palette::highlightedText() const { return desktop().color(QPalette::HighlightedText); }
QColor Palette::placeholderText() const { return desktop().color(QPalette::PlaceholderText); }
QColor Palette::light() const { return desktop().color(QPalette::Light); }
QColor Palette::midlight() const { return desktop().color(QPalette::Midlight); }
QColor Palette::mid() const { return desktop().color(QPalette::Mid); }
QColor Palette::darkShade() const { return desktop().color(QPalette::Dark); }
QColor Palette::shadow() const { return desktop().color(QPalette::Shadow); }
QColor Palette::toolTipBase() const { return desktop().color(QPalette::ToolTipBase); }
QColor Palette::toolTipText() const { return desktop().color(QPalette::ToolTipText); }
QColor Palette::disabledText() const { return desktop().color(QPalette::Disabled, QPalette::Text); }

}  // namespace tovlin::ui
