# SPDX-License-Identifier: MIT
"""Reading store-proofs.csv, which scripts/prove-lost.sh writes beside a
range's CSVs: for each deal the census left open, what CaDiCaL said of its
formula of the store alone and, where that was unsatisfiable, what
CryptoMiniSat said of it as the second check.

A deal is proven lost when both found the formula unsatisfiable. Satisfiable
says nothing of the deal: the formula sets most of the table aside, so a deal
may be lost and its formula satisfiable.
"""

from dataclasses import dataclass

from census import CensusError

HEADER = "clock,cadical,cadical_s,cryptominisat,cryptominisat_s"
UNSATISFIABLE = "unsatisfiable"
ANSWERS = (UNSATISFIABLE, "satisfiable", "open")
NOT_ASKED = "-"


@dataclass(frozen=True)
class StoreProof:
    clock: int
    first: str          # CaDiCaL's answer
    first_s: int
    second: str         # CryptoMiniSat's, or "-" where CaDiCaL did not find it unsatisfiable
    second_s: int | None

    @property
    def lost(self):
        return self.first == UNSATISFIABLE and self.second == UNSATISFIABLE


def parse_proof(text, where):
    fields = text.split(",")
    if len(fields) != 5:
        raise CensusError(f"{where}: expected 5 fields, found {len(fields)}: {text!r}")
    clock, first, first_s, second, second_s = fields
    if first not in ANSWERS or second not in ANSWERS + (NOT_ASKED,):
        raise CensusError(f"{where}: a solver's answer is unsatisfiable, satisfiable, open or -: {text!r}")
    if (second == NOT_ASKED) != (first != UNSATISFIABLE) or (second == NOT_ASKED) != (second_s == NOT_ASKED):
        raise CensusError(f"{where}: the second solver is asked exactly where the first found no order: {text!r}")
    try:
        clock, first_s = int(clock), int(first_s)
        second_s = None if second_s == NOT_ASKED else int(second_s)
    except ValueError:
        raise CensusError(f"{where}: clock and seconds are whole numbers: {text!r}") from None
    return StoreProof(clock, first, first_s, second, second_s)


def read_store_proofs(path):
    """The proofs of one range by clock; none where the script has not run."""
    proofs = {}
    try:
        file = open(path, encoding="utf-8")
    except FileNotFoundError:
        return proofs
    with file:
        for number, raw in enumerate(file, start=1):
            text = raw.strip()
            if not text or text == HEADER:
                continue
            proof = parse_proof(text, f"{path}:{number}")
            if proof.clock in proofs:
                raise CensusError(f"{path}:{number}: clock {proof.clock} a second time")
            proofs[proof.clock] = proof
    return proofs
