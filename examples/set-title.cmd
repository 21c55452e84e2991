% A small line-mode session: the title lines of plots and prints.
SET TITLE 'Response statistics' 'Head seas' ; 
% "?" lists the pages of the Set menu that are offered now.
SET ?
..
$ show 2**10 $
EXIT
