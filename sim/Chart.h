#pragma once

// The running balance over the weeks as a PNG, painted by Qt without a
// display: weeks across, balance up, the weeks of first to third prizes marked.

#include "sim/Simulation.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace sim {

inline constexpr QSize kChartSize(1200, 600);
inline const QColor kBalanceColour(0x1f, 0x5f, 0xbf);

// Where a week's balance lands on the picture. Week 0 is the start, at 0.
struct ChartScale {
    QRectF plot;
    std::int64_t weeks = 1;
    double low = 0;
    double high = 1;
    QPointF at(std::int64_t week, double balance) const;
};

ChartScale chartScale(const std::vector<std::int64_t>& balances, QSize size = kChartSize);

QImage drawChart(const std::vector<std::int64_t>& balances, const std::vector<Mark>& marks,
                 const QString& title, QSize size = kChartSize);

} // namespace sim
