# SPDX-License-Identifier: MIT
"""Notable deals of a census, and their layouts as kestrune-replay shows them."""

import subprocess

from census import NOT_WINNABLE


def notable(deals):
    """(what makes it notable, deal) for the few deals worth a look.

    Ties go to the lower clock, so the choice does not depend on the order in
    which the batch finished its deals.
    """
    won = [d for d in deals if d.won]
    lost = [d for d in deals if d.verdict == NOT_WINNABLE]
    open_ = [d for d in deals if not d.decided]
    picks = []
    if won:
        picks.append(("hardest winnable: most positions searched", max(won, key=lambda d: (d.nodes, -d.clock))))
        picks.append(("longest winning line", max(won, key=lambda d: (d.length, -d.clock))))
        picks.append(("shortest winning line", min(won, key=lambda d: (d.length, d.clock))))
    if lost:
        picks.append(("quickest proof of a loss: fewest positions", min(lost, key=lambda d: (d.nodes, d.clock))))
        picks.append(("hardest proof of a loss: most positions", max(lost, key=lambda d: (d.nodes, -d.clock))))
    if open_:
        picks.append(("slowest unknown", max(open_, key=lambda d: (d.ms, -d.clock))))
    return picks


def parse_dump(lines):
    """The piles of a `dump`: {'deck': [...], 'A0': [...], ..., 'S': [...]}.

    The deck line starts with its count; the pile lines list cards bottom to
    top.
    """
    piles = {}
    for line in lines:
        name, *cards = line.split()
        if name == "deck":
            count, *cards = cards
            if int(count) != len(cards):
                raise ValueError(f"deck says {count} cards and lists {len(cards)}")
            piles["deck"] = cards
        elif name[0] in "AWS" and (name == "S" or name[1:].isdigit()):
            piles[name] = cards
    return piles


def layout(replay, clock):
    """The first deal of a run started at `clock`, as kestrune-replay dumps it."""
    script = f"clock {clock}\nstart\ndump\n"
    result = subprocess.run([replay], input=script, capture_output=True, text=True, check=True)
    return parse_dump(result.stdout.splitlines())
