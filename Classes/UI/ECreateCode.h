#pragma once
// The code a window is created with: how it was reached. 0 is the default;
// every other value belongs to the code that creates the window (the map scene
// passes the map kind and the result of the stage just played).

enum ECreateCode : int {
    E_CREATE_DEFAULT = 0,
};
