// Desktop host: boots the library headlessly and runs it for a number of frames.
int main() { return 0; }
