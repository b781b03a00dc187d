// SPDX-License-Identifier: MIT
// A release in the real main window to the end of the repaint it causes:
// the release goes through Qt's event delivery to the game, then the window
// is repainted at once (QWidget::repaint), all 22 places drawn.
#include "app/MainUnit.h"
#include "engine/Layout.h"
#include "platform/Application.h"
#include "platform/DrawingSurface.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

using namespace kestrune;

void release(QWidget& surface, Qt::MouseButton button, layout::Point point)
{
    const QPointF local(point.x, point.y);
    QMouseEvent event(QEvent::MouseButtonRelease, local, surface.mapToGlobal(local), button, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&surface, &event);
}

layout::Point middle(layout::Point corner) { return {corner.x + layout::CardWidth / 2, corner.y + layout::CardHeight / 2}; }

// Deals a card (and, before the deck runs out, a new game untimed, so that
// no verdict box opens).
void dealToRepaint(benchmark::State& state, TForm1& form, QWidget& surface)
{
    for (auto _ : state) {
        if (form.game().deck().count() < 2) {
            state.PauseTiming();
            form.game().newDeal();
            state.ResumeTiming();
        }
        release(surface, Qt::LeftButton, middle(layout::DeckPlace));
        surface.repaint();
    }
}

// The right button only redraws.
void redrawToRepaint(benchmark::State& state, QWidget& surface)
{
    for (auto _ : state) {
        release(surface, Qt::RightButton, middle(layout::aceRowPlace(0)));
        surface.repaint();
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    platform::Application application(argc, argv);
    platform::Application::setTitle(QStringLiteral("Kestrune"));
    ManualClock clock{1000000000};
    TForm1 form(clock);
    form.show();
    QCoreApplication::processEvents();
    auto* surface = form.findChild<platform::DrawingSurface*>();
    if (!surface)
        return 1;
    benchmark::RegisterBenchmark("BM_Window_DealClickToRepaint",
                                 [&](benchmark::State& state) { dealToRepaint(state, form, *surface); });
    benchmark::RegisterBenchmark("BM_Window_RightClickToRepaint",
                                 [&](benchmark::State& state) { redrawToRepaint(state, *surface); });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
