# SPDX-License-Identifier: GPL-3.0-or-later
# The game layer's readers of outside input: f1gstate.sav decoding and the
# version detection on short or odd executables, and the undo journal's
# entries.
kelvo_add_fuzzer(fuzz_options_file fuzz_options_file.cpp game)
kelvo_add_fuzzer(fuzz_game_version fuzz_game_version.cpp game)
kelvo_add_fuzzer(fuzz_journal_entry fuzz_journal_entry.cpp game)
