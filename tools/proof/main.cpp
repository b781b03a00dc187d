// SPDX-License-Identifier: MIT
// Checks a SAT solver's proof that a formula is unsatisfiable; see
// ProofChecker.h. Status 0 when the proof holds, 1 when it does not, 2 for
// input that is not a formula or a proof.
#include "ProofChecker.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: kestrune-check-proof FORMULA.cnf PROOF.drat\n";
        return 2;
    }
    std::ifstream formula(argv[1]);
    std::ifstream proof(argv[2], std::ios::binary);
    if (!formula || !proof) {
        std::cerr << "kestrune-check-proof: cannot read " << (formula ? argv[2] : argv[1]) << '\n';
        return 2;
    }
    try {
        const kestrune::proof::Verdict verdict = kestrune::proof::checkProof(formula, proof);
        const auto& counts = verdict.counts;
        std::cout << (verdict.verified ? "verified: " : "not verified: ") << verdict.why << " (" << counts.lemmas
                  << " clauses added, " << counts.byResolution << " of them by resolution, " << counts.deletions
                  << " deleted, " << counts.deletionsKept << " of these kept)\n";
        return verdict.verified ? 0 : 1;
    } catch (const kestrune::proof::InputError& error) {
        std::cerr << "kestrune-check-proof: " << error.what() << '\n';
        return 2;
    }
}
