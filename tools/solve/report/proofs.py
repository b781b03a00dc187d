# SPDX-License-Identifier: MIT
"""Reading store-proofs.csv, which scripts/prove-lost.sh writes beside a
range's CSVs: for each deal the census left open, which formula it was
given and what CaDiCaL and CryptoMiniSat, run side by side, said of it. The
first to find the formula satisfiable stops the other, whose answer is then
"-", and so does CaDiCaL running out of time to CryptoMiniSat. Where
CaDiCaL found it unsatisfiable, it solved it once more, writing its proof,
and kestrune-check-proof checked that proof.

A deal is proven lost when CaDiCaL found the formula unsatisfiable and its
proof passed the checker; CryptoMiniSat's answer is a second opinion. A
solver that finds satisfiable a formula the other found unsatisfiable is a
fault, and the row is refused. Satisfiable says nothing of the deal: the
formula sets most of the table aside, so a deal may be lost and its formula
satisfiable.

The formulas: "store", the cards out of the store kept a position of the
game; "on-top", that and each card leaving the store landing on top of a
pile. Every order the second allows the first allows too, so the second is
unsatisfiable wherever the first is, and more often.
"""

from dataclasses import dataclass

from census import CensusError, read_rows

HEADER = "clock,formula,cadical,cadical_s,cryptominisat,cryptominisat_s,proof,proof_s"
UNSATISFIABLE = "unsatisfiable"
SATISFIABLE = "satisfiable"
ANSWERS = (UNSATISFIABLE, SATISFIABLE, "open")
STOPPED = "-"
# Each formula as the CSV names it, and as the page does.
FORMULAS = {"store": "the store alone", "on-top": "the leaving card on top"}
VERIFIED = "verified"
PROOF_ANSWERS = (VERIFIED, "refused", "open")   # open: the proof's solve or its check ran out of time


@dataclass(frozen=True)
class StoreProof:
    clock: int
    formula: str                # a key of FORMULAS
    cadical: str                # an answer, or "-" where CryptoMiniSat found an order first
    cadical_s: int | None
    cryptominisat: str          # the same the other way round, or "-" where CaDiCaL ran out of time
    cryptominisat_s: int | None
    proof: str = STOPPED        # the checker's verdict, or "-" where CaDiCaL did not find the formula unsatisfiable
    proof_s: int | None = None  # the proof's solve and its check together

    @property
    def lost(self):
        return self.cadical == UNSATISFIABLE and self.proof == VERIFIED

    @property
    def satisfiable(self):
        return SATISFIABLE in (self.cadical, self.cryptominisat)

    @property
    def answer_seconds(self):
        """The seconds of each solver that answered, satisfiable or not."""
        return [s for answer, s in ((self.cadical, self.cadical_s), (self.cryptominisat, self.cryptominisat_s))
                if answer in (UNSATISFIABLE, SATISFIABLE)]


def parse_proof(text, where):
    fields = text.split(",")
    if len(fields) != 8:
        raise CensusError(f"{where}: expected 8 fields, found {len(fields)}: {text!r}")
    clock, formula, cadical, cadical_s, cryptominisat, cryptominisat_s, proof, proof_s = fields
    if formula not in FORMULAS:
        raise CensusError(f"{where}: the formula is {' or '.join(FORMULAS)}: {text!r}")
    if cadical not in ANSWERS + (STOPPED,) or cryptominisat not in ANSWERS + (STOPPED,):
        raise CensusError(f"{where}: a solver's answer is unsatisfiable, satisfiable, open or -: {text!r}")
    # CryptoMiniSat is stopped by CaDiCaL's order or by CaDiCaL's running out
    # of time; CaDiCaL only by CryptoMiniSat's order.
    if cadical == STOPPED and cryptominisat != SATISFIABLE or \
            cryptominisat == STOPPED and cadical not in (SATISFIABLE, "open"):
        raise CensusError(f"{where}: a solver is stopped only by the other's order, "
                          f"or CryptoMiniSat by CaDiCaL's running out of time: {text!r}")
    if proof not in PROOF_ANSWERS + (STOPPED,):
        raise CensusError(f"{where}: the proof is verified, refused, open or -: {text!r}")
    if {cadical, cryptominisat} == {SATISFIABLE, UNSATISFIABLE}:
        raise CensusError(f"{where}: the solvers disagree: {text!r}")
    if (proof == STOPPED) == (cadical == UNSATISFIABLE):
        raise CensusError(f"{where}: a proof is checked exactly where CaDiCaL found no order: {text!r}")
    answers = ((cadical, cadical_s), (cryptominisat, cryptominisat_s), (proof, proof_s))
    if any((answer == STOPPED) != (seconds == STOPPED) for answer, seconds in answers):
        raise CensusError(f"{where}: a stopped solver has no seconds, and an answer has them: {text!r}")
    try:
        seconds = [None if s == STOPPED else int(s) for _, s in answers]
        clock = int(clock)
    except ValueError:
        raise CensusError(f"{where}: clock and seconds are whole numbers: {text!r}") from None
    return StoreProof(clock, formula, cadical, seconds[0], cryptominisat, seconds[1], proof, seconds[2])


def read_store_proofs(path):
    """The proofs of one range by clock; none where the script has not run."""
    return read_rows(path, HEADER, parse_proof)
