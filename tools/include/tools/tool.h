// qiro-tool: the developer tool's commands, run on argument lists and streams.
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace qiro {

constexpr int kToolSuccess = 0;
constexpr int kToolFailure = 1;
constexpr int kToolUsageError = 2;

using ToolArguments = std::span<const std::string_view>;

// args are the arguments after the program name; the first names the command. in is
// read only by commands that take input. Answers the exit status.
int runTool(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool grid [--size S] [--rotation R] TOKEN...: the grid a definition builds, with
// every cell, hexagon and line list. args follow the command name.
int runGridCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool play TOKEN...: builds the grid as a freshly loaded one, then runs the play
// commands read from in, one a line, answering each with one line (show with three).
int runPlayCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool render [--size S] [--level L] [--state TEXT] [--links] [--select A,B,C]
// --out FILE.png KEY | TOKEN...: the board painted as the game shows it, written as a PNG
// on a page just large enough for it. A lone KEY of a built-in grid loads it as the game
// does, at its level unless --level says otherwise. S is a zoom size, 40 to 70. --select
// names touching hexagons, oldest first. FILE.png is replaced only by a whole picture.
int runRenderCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool design [--seed N] [--lines N] [--level7] TOKEN...: a random solution for the
// hexagons named and clues that give one solution at every level, as definition lines.
int runDesignCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool solve KEY | --file FILE | --tokens TOKEN...: for each level as the game
// applies it, the threshold, the givens, the solutions (2 for two or more), the grade and
// the hardest technique the hints use from the givens ("none" when no step is needed or
// the puzzle has no single, stored solution), then "reveals R" when they needed reveals.
int runSolveCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool scramble TEXT: the stored form of TEXT (at most 151 characters, one line);
// characters outside the scrambler's alphabets are listed on err.
int runScrambleCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool unscramble TEXT: the plain form of the stored text TEXT.
int runUnscrambleCommand(ToolArguments args, std::istream& in, std::ostream& out,
                         std::ostream& err);

// qiro-tool collection: one line per built-in grid, "entry KEY level=L lines=N cells=C
// hexagons=H", in the order the collection is searched.
int runCollectionCommand(ToolArguments args, std::istream& in, std::ostream& out,
                         std::ostream& err);

// qiro-tool load KEY: the built-in grid loaded as the game loads it, printed as qiro-tool
// grid prints a grid.
int runLoadCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool message KIND [ARG1 [ARG2]] [--english]: the composed message, in UTF-8.
int runMessageCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool page N [--english] --out FILE.png: rules page N as the rules screen shows it,
// in French unless --english. FILE.png is replaced only by a whole picture.
int runPageCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool prefs FILE [--save OUT]: the preferences and game-state file FILE read as the
// game reads it at start-up (a missing FILE gives the defaults), one setting, state, time or
// user line a line; --save then writes OUT as the game's save would.
int runPrefsCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool toolbar [--no-chrono] [--grids N] [--hit X,Y]: the control column, one line per
// control in creation order, then the drawn texts, the selector and the column height; with
// --hit only the number the selector gives a click at client point X,Y (0 for none).
int runToolbarCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool layout KEY [--size S] [--screen W,H] [--at LEFT,TOP] [--offset X,Y]
// [--frame DX,DY] [--no-chrono]: the built-in grid KEY laid out in the main window: extent,
// window size, room and overflow, the pan offsets after the clamp, the board's origin, the
// pan arrows, the region's hexagons and the window's placement.
int runLayoutCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool cursors --out FILE.png: the eleven mouse cursors, magnified, as a picture.
int runCursorsCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool hint KEY [--level L] [--state STATE] [--all]: the next hint for the built-in grid
// KEY at level L (the collection's level by default) and the game state STATE: "step N cell
// LABEL number D technique NAME", "reveal N cell LABEL number D", or one "wrong cell LABEL
// number D" line per wrong number of the player. N counts steps and reveals together. A
// solved grid answers "solved steps=0 reveals=0". With --all every step and reveal is
// placed in turn, ending with "solved steps=S reveals=R" (or "stopped steps=S" when a
// hint has nothing to place); wrong numbers end it at once.
int runHintCommand(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);

// qiro-tool generate [--shape S] [--size N[xM]] [--difficulty D] [--seed S] [--count K]
// [--tokens]: K new grids from seeds S, S + 1..., a line each: "grid ID shape SHAPE size
// SIZE hexagons H cells C level L grade G score S", with --tokens followed by "tokens
// TOKEN,TOKEN,..." (the grid's definition tokens).
int runGenerateCommand(ToolArguments args, std::istream& in, std::ostream& out,
                       std::ostream& err);

}  // namespace qiro
