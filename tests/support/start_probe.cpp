// Shows scripts/with-fixed-layout whether a program of this build can start at all.
int main() {}
