# SPDX-License-Identifier: MIT
"""The two charts of the report, drawn with matplotlib into PNG files.

The files name no matplotlib version, so a report regenerated elsewhere from
the same census changes only where the drawing does.
"""

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (the backend must be chosen first)

from figures import running_share  # noqa: E402

DPI = 150
# One colour a range of deals; the rules alone are drawn dashed in it.
RANGE_COLOURS = ("#1f5fa8", "#c0641a", "#2e8b3a")
VERDICT_COLOURS = {"winnable": "#2e8b3a", "not winnable": "#b03030", "unknown": "#8c8c8c"}


def thousands(count):
    return f"{count:,}".replace(",", " ")


def save(figure, path):
    figure.tight_layout()
    figure.savefig(path, dpi=DPI, metadata={"Software": None})
    plt.close(figure)


def on_log_axis(rows, per_decade=200):
    """Every row for the first deals, then about `per_decade` rows a decade.

    On a log axis the later rows crowd into a few pixels each; drawing all of
    them only makes the file larger. The last row is always kept.
    """
    kept, next_n = [], 1.0
    for row in rows:
        if row[0] >= next_n or row is rows[-1]:
            kept.append(row)
            next_n = max(next_n + 1, row[0] * 10 ** (1 / per_decade))
    return kept


def share_axis_floor(rows):
    """Where the share axis starts: just under the lowest band edge drawn.

    The shares lie within a point or two of 100 %; on an axis from 0 the
    lines would run along its top edge, one over the other.
    """
    lowest = min(row[2] for row in rows)
    return max(0.0, lowest - 0.1 * (1.0 - lowest))


def draw_running_share(runs, path):
    """The share won as the deals add up, on the range of shares met.

    `runs` is a list of (label, deals in clock order, colour, dashed). A
    solid run gets its interval band; a dashed one is drawn over the others
    without, so that two runs with the same verdicts both stay visible.
    """
    figure, axes = plt.subplots(figsize=(7.5, 4.2))
    largest = max(len(deals) for _, deals, _, _ in runs)
    # The first few deals swing the share from 0 to 100 %: start where it means something.
    first_n = 100 if largest >= 1000 else 1
    shown = []
    for label, deals, colour, dashed in sorted(runs, key=lambda run: run[3]):
        rows = [row for row in on_log_axis(running_share(deals)) if row[0] >= first_n]
        if not rows:
            continue
        n = [row[0] for row in rows]
        if not dashed:
            # The band as its two edges: filled, the bands of two ranges would hide each other.
            for edge in (2, 3):
                axes.plot(n, [row[edge] for row in rows], color=colour, linewidth=0.7, alpha=0.7)
            # The band of the first hundreds is wide: let it run off the axis
            # rather than squeeze the lines of the later thousands.
            shown += [row for row in rows if row[0] * 20 >= len(deals)]
        axes.plot(n, [row[1] for row in rows], color=colour, linewidth=1.0 if dashed else 2.2,
                  linestyle=(0, (4, 3)) if dashed else "-", alpha=1.0 if dashed else 0.6,
                  label=f"{label}: {rows[-1][1]:.2%} of {thousands(n[-1])} deals")
    axes.set_xscale("log")
    left = max(first_n, 10 if largest >= 10 else 1)
    axes.set_xlim(left, max(largest, left + 1))
    # The band's top edge is 100 % wherever no deal is proven lost: leave a margin above it.
    floor = share_axis_floor(shown or [(1, 0.0, 0.0, 1.0)])
    axes.set_ylim(floor, 1.0 + 0.04 * (1.0 - floor))
    axes.yaxis.set_major_formatter(matplotlib.ticker.PercentFormatter(1.0, decimals=1 if floor > 0.9 else 0))
    axes.set_xlabel("deals decided, in clock order (log scale)")
    axes.set_ylabel("share winnable")
    axes.set_title("Share winnable as the census grows, within its 95 % Wilson band")
    axes.grid(True, which="major", alpha=0.3)
    axes.legend(loc="lower right", frameon=False, fontsize=8)
    save(figure, path)


# Where an attempt hands over from its depth-first
# rounds to its beams (tools/solve/Schedule.h: DepthFirstPercent of AttemptNodes), and the
# size of an attempt: the effort chart marks them, as deals pile up just past each.
ATTEMPT_NODES = 1_000_000
BEAMS_BEGIN = ATTEMPT_NODES * 34 // 100


def draw_effort(deals, budget_nodes, path):
    """How many positions each deal's search took, by verdict, on a log scale."""
    groups = {
        "winnable": [d.nodes for d in deals if d.won],
        "not winnable": [d.nodes for d in deals if d.decided and not d.won],
        "unknown": [d.nodes for d in deals if not d.decided],
    }
    largest = max(max(d.nodes for d in deals), budget_nodes or 0, 10)
    decades = len(str(largest))
    # Five bins a decade, from 1 position to the top of the largest decade.
    edges = [10 ** (k / 5) for k in range(0, 5 * decades + 1)]
    figure, axes = plt.subplots(figsize=(7.5, 4.2))
    present = [(label, nodes) for label, nodes in groups.items() if nodes]
    axes.hist([nodes for _, nodes in present], bins=edges, stacked=True,
              color=[VERDICT_COLOURS[label] for label, _ in present],
              label=[f"{label} ({thousands(len(nodes))})" for label, nodes in present])
    marks = [(BEAMS_BEGIN, "rounds end, the first beams begin", ":"), (ATTEMPT_NODES, "the second attempt", ":")]
    if budget_nodes:
        marks.append((budget_nodes, "node budget", "--"))
    for nodes, label, style in marks:
        if nodes > largest * 1.01 and style == ":":
            continue
        axes.axvline(nodes, color="black", linestyle=style, linewidth=0.8)
        axes.annotate(label, (nodes, 1), xycoords=("data", "axes fraction"), rotation=90,
                      xytext=(-3, -4), textcoords="offset points", ha="right", va="top", fontsize=7)
    axes.set_xscale("log")
    # The few deals of the long tail stay visible beside the thousands of quick ones.
    axes.set_yscale("log")
    axes.set_ylim(bottom=0.8)  # a bin of one deal still shows
    smallest = max(min(d.nodes for d in deals), 1)
    axes.set_xlim(10 ** (len(str(smallest)) - 1), edges[-1])
    axes.set_xlabel("positions searched (log scale)")
    axes.set_ylabel("deals (log scale)")
    axes.set_title("Search effort per deal, by verdict")
    axes.grid(True, axis="y", alpha=0.3)
    axes.legend(loc="upper left", bbox_to_anchor=(0.12, 1.0), frameon=False, fontsize=8)
    save(figure, path)
