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
GAME_COLOUR = "#1f5fa8"
RULES_COLOUR = "#c0641a"
VERDICT_COLOURS = {"winnable": "#2e8b3a", "not winnable": "#b03030", "unknown": "#8c8c8c"}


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


def draw_running_share(runs, path):
    """The share won as the deals add up, each run with its interval band.

    `runs` is a list of (label, deals in clock order, colour).
    """
    figure, axes = plt.subplots(figsize=(7.5, 4.2))
    for label, deals, colour in runs:
        rows = on_log_axis(running_share(deals))
        n = [row[0] for row in rows]
        axes.fill_between(n, [row[2] for row in rows], [row[3] for row in rows],
                          color=colour, alpha=0.2, linewidth=0)
        axes.plot(n, [row[1] for row in rows], color=colour, linewidth=1.2,
                  label=f"{label}: {rows[-1][1]:.1%} of {n[-1]:,} deals".replace(",", " "))
    axes.set_xscale("log")
    axes.set_xlim(10, max(len(deals) for _, deals, _ in runs))
    axes.set_ylim(0, 1)
    axes.yaxis.set_major_formatter(matplotlib.ticker.PercentFormatter(1.0))
    axes.set_xlabel("deals decided, in clock order (log scale)")
    axes.set_ylabel("share winnable")
    axes.set_title("Share winnable as the census grows, with its 95 % Wilson band")
    axes.grid(True, which="major", alpha=0.3)
    axes.legend(loc="lower right", frameon=False)
    save(figure, path)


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
              label=[f"{label} ({len(nodes):,})".replace(",", " ") for label, nodes in present])
    if budget_nodes:
        axes.axvline(budget_nodes, color="black", linestyle="--", linewidth=0.8)
        axes.annotate("node budget", (budget_nodes, 1), xycoords=("data", "axes fraction"),
                      xytext=(-4, -12), textcoords="offset points", ha="right", fontsize=8)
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
    axes.legend(loc="upper center", frameon=False)
    save(figure, path)
