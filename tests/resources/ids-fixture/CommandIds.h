/*
 * Defines compile-time int constants, written in decimal, as fixture data.
 */
#pragma once

constexpr int CM_SAME = 101;
constexpr int CM_HEX_SAME = 102;
constexpr int CM_DIFFERENT = 113;
constexpr int CM_PROGRAM_ONLY = 105;
constexpr int IDW_NOT_A_RESOURCE = 32000;
constexpr int OTHER_NAME = 7;
