// SPDX-License-Identifier: MIT
#include "platform/qt/MessageIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>

namespace kestrune::platform::qt {
namespace {

// The drawings are laid out on a 32 x 32 grid and scaled to the pixmap.
constexpr qreal Grid = 32.0;
constexpr int IconSize = 32;

void drawInformation(QPainter& painter)
{
    painter.setPen(QPen(QColor(22, 78, 160), 1.0));
    painter.setBrush(QColor(42, 112, 214));
    painter.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 9.25), 2.4, 2.4);
    painter.drawRoundedRect(QRectF(13.9, 13.25, 4.2, 11.5), 1.2, 1.2);
}

void drawStop(QPainter& painter)
{
    painter.setPen(QPen(QColor(150, 20, 20), 1.0));
    painter.setBrush(QColor(214, 40, 40));
    painter.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    painter.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    painter.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

QString themeName(MessageIcon kind)
{
    return kind == MessageIcon::Information ? QStringLiteral("dialog-information") : QStringLiteral("dialog-error");
}

class MessageIconEngine final : public QIconEngine {
public:
    explicit MessageIconEngine(MessageIcon kind) : kind_(kind) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / Grid, rect.height() / Grid);
        if (kind_ == MessageIcon::Information)
            drawInformation(*painter);
        else
            drawStop(*painter);
        painter->restore();
    }

    // The size is in device pixels; QIcon tags the result with the ratio.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // A theme's fixed-size picture smaller than asked would come back
        // smaller, and be enlarged on the screen: drawn here instead.
        const QIcon themed = QIcon::fromTheme(themeName(kind_));
        if (!themed.isNull()) {
            if (QPixmap picture = themed.pixmap(size, 1.0, mode, state); picture.size() == size)
                return picture;
        }
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return drawn;
    }

    QIconEngine* clone() const override { return new MessageIconEngine(kind_); }

private:
    MessageIcon kind_;
};

// The application's own style with the two icons replaced. It is set on the
// boxes alone, so nothing else of the program looks any different.
class MessageIconStyle final : public QProxyStyle {
public:
    explicit MessageIconStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

    // The size of the toolkit's bitmap, which is what the boxes showed at
    // one pixel a pixel before; only the pixels behind it grow with density.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_MessageBoxIconSize)
            return IconSize;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (icon) {
        case SP_MessageBoxInformation:
            return messageIcon(MessageIcon::Information);
        case SP_MessageBoxCritical:
            return messageIcon(MessageIcon::Stop);
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

QStyle* boxStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new MessageIconStyle(QApplication::style()->name());
        // Gone with the application object, after the last box.
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

QIcon messageIcon(MessageIcon kind)
{
    return QIcon(new MessageIconEngine(kind));
}

void setSharpIcon(QMessageBox& box, MessageIcon kind)
{
    box.setStyle(boxStyle());
    box.setIcon(kind == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Critical);
}

} // namespace kestrune::platform::qt
