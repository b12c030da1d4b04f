/*
 * Defines UINT constants as fixture data; UINT must be declared beforehand.
 */
#pragma once

constexpr UINT WM_NOT_A_RESOURCE = 0x0111;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_MISSING = 0xF130;
constexpr UINT IDC_SYSTEM_CURSOR = 32512;
